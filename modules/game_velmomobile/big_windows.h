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
    /// Runs `changed` whenever a window at the top of the screen is added, shown or hidden, so that the HUD can
    /// step aside as a window opens rather than some time after.
    void follow(Action changed);

private:
    void watchWindows();
    Widget acharJanelaGrande() const;
    void caberNaTela(const Widget& window) const;
    void esconderHud(const Widget& window);
    /// Whether a window, big or not, lies over that part of the screen.
    bool underWindow(const QRect& area) const;
    static void giveCloseRoom(const Widget& window, bool room);

    Widget m_window;
    Action m_changed;
    std::vector<Subscription> m_added;
    std::vector<Subscription> m_shown;
};

} // namespace velmo::velmomobile
