#pragma once

#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// While a window takes much of the screen, the HUD steps aside and offers one button that closes it.
class BigWindows : HudPart {
public:
    BigWindows(Module& module, const Widget& overlay);

    /// Looks for such a window, and fits it to the screen.
    void check();
    bool isHudAside() const { return m_overlay.get("aside").toBool(); }
    void fecharJanela();

private:
    Widget acharJanelaGrande() const;
    void caberNaTela(const Widget& window) const;
    void esconderHud(const Widget& window);

    Widget m_window;
};

} // namespace velmo::velmomobile
