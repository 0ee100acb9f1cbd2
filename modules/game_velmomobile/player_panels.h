#pragma once

#include "game_velmomobile/hud_part.h"
#include "gamelib/minimap.h"

namespace velmo::velmomobile {

/// The two panels that follow the player: the card and the minimap.
class PlayerPanels : HudPart {
public:
    PlayerPanels(Module& module, const Widget& overlay);

    void atualizarCartao();
    void atualizarMapa();

private:
    const Widget m_card = m_overlay["cartao"];
    UIMinimap m_map{m_module, m_overlay["mapa"]};
};

} // namespace velmo::velmomobile
