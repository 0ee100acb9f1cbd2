#pragma once

#include <optional>
#include <vector>

#include "engine/ui/mini_window.h"
#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// The right panel as a drawer, and its mini windows made fit for fingers.
class SideDrawer : HudPart {
public:
    /// Just below the top strip.
    static constexpr int Top = 60;

    SideDrawer(Module& module, const Widget& overlay);

    bool isOpen() const { return m_overlay.get("drawerOpen").toBool(); }
    void abrirGaveta(bool open);
    void toggleBackpack();
    /// Catches up with the windows that have come and gone.
    void refresh();

private:
    /// Shares the height among the open windows, when their number has changed.
    void encherGaveta();
    /// Gives each new mini window a broad border and its size buttons.
    void ajustarJanelas();
    /// Notes the windows that a key, a button or the server opened behind the closed drawer.
    void noteWaiting();
    void openLoot();
    /// Stands the shortcuts beside the open drawer, clear of the team bar.
    void placeShortcuts();
    /// The player and the tiles about him, in the overlay.
    QRect aroundPlayer() const;
    /// False when the slot holds no container.
    bool openCarried(int slot);
    void adjust(const MiniWindow& window);
    void resize(const MiniWindow& window, int change);

    const Widget m_panel = screen().getRightPanel();
    size_t m_filledFor = 0;
    /// The windows shown in the drawer when last looked; none before the first look of a game.
    std::optional<std::vector<MiniWindow>> m_shown;
    /// Opened while the drawer was closed and still open, first opened first.
    std::vector<MiniWindow> m_waiting;
    Timer m_firstFill;
};

} // namespace velmo::velmomobile
