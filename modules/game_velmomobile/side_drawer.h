#pragma once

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
    void openLoot();
    /// False when the slot holds no container.
    bool openCarried(int slot);
    void adjust(const MiniWindow& window);
    void resize(const MiniWindow& window, int change);

    const Widget m_panel = screen().getRightPanel();
    size_t m_filledFor = 0;
    Timer m_firstFill;
};

} // namespace velmo::velmomobile
