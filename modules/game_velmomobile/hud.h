/*
 * Holds the HUD parts as members and coordinates them over one shared module and overlay. Layout
 * passes run at game start and again after set delays, then a periodic check refits windows and
 * bars, so the layout steps must bear repetition.
 */
#pragma once

#include "game_velmomobile/action_buttons.h"
#include "game_velmomobile/action_group.h"
#include "game_velmomobile/big_windows.h"
#include "game_velmomobile/chat_box.h"
#include "game_velmomobile/group_menu.h"
#include "game_velmomobile/joystick.h"
#include "game_velmomobile/player_panels.h"
#include "game_velmomobile/side_drawer.h"

namespace velmo::velmomobile {

/// Lays the game screen out for touch, wires the top strip, and takes the other parts through a game.
class Hud : HudPart {
public:
    Hud(Module& module, const Widget& overlay);

    ChatBox& chat() { return m_chat; }

private:
    void wireStrip();
    void onGameStart();
    void onGameEnd();
    void organizarTela();
    void placeBars();
    void esconderTopo();
    void keepStripFree();
    void keepPlayerInSight();
    void verJanelas();
    void placeWindows();
    void atualizarSom();
    void closeTopmost();
    Widget topBar() const;

    // Members are built in this order, before the constructor's body, which already uses
    // m_windows. Their own game-end handlers are thus registered ahead of the one Hud adds.
    Joystick m_joystick{m_module, m_overlay};
    ActionButtons m_buttons{m_module, m_overlay};
    ActionGroup m_group{m_module, m_overlay};
    PlayerPanels m_panels{m_module, m_overlay};
    SideDrawer m_drawer{m_module, m_overlay};
    GroupMenu m_menu{m_module, m_overlay};
    BigWindows m_windows{m_module, m_overlay};
    ChatBox m_chat{m_module, m_overlay};
};

} // namespace velmo::velmomobile
