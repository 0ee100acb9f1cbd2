#pragma once

#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// Where the three action buttons are: their handle, their saved place and their lock.
class ActionGroup : HudPart {
public:
    ActionGroup(Module& module, const Widget& overlay);

    void posicionar();

private:
    void wireHandle();
    void aplicarPos(QPoint position);
    void toggleLock();

    const Widget m_group = m_overlay["acoes"];
};

} // namespace velmo::velmomobile
