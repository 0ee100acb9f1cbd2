/*
 * Draws a button for each tab and turns clicks, keys and drags into calls on Tabs. It does not
 * alter the bar itself: Tabs raises changed, and draw() fills the bar again. The tab order and the
 * current tab thus live in Tabs, while m_selected just remembers the button to scroll to.
 */
#include "game_console/tab_strip.h"

#include "game_console/console.h"
#include "game_console/menus.h"

namespace velmo::console {
namespace {

/// By name, since the server may close the tab during the drag.
struct DraggedTab {
    QString name;
};

} // namespace

void TabStrip::init()
{
    const Widget& panel = m_console.consolePanel();
    m_bar = m_console.consoleTabBar();
    m_closeButton = panel["closeChannelButton"];

    ModuleScope& scope = m_console.scope();
    Tabs& tabs = m_console.tabs();
    scope.on(tabs.changed, [this] { draw(); });
    // The bar is laid out first, so that the scrolling uses the button's new place.
    const auto reveal = scope.coalesce([this] {
        m_bar.layOut();
        m_selected.scrollIntoView();
    });
    // Tabs raises changed before switched, so draw() has already set m_selected to the new tab's
    // button.
    scope.on(tabs.switched, reveal);
    scope.own(panel.watch("width", reveal));

    const Action previous = [&tabs] { tabs.selectNeighbour(-1); };
    const Action next = [&tabs] { tabs.selectNeighbour(1); };
    panel["prevChannelButton"].onClick(previous);
    panel["nextChannelButton"].onClick(next);
    scope.key(panel, "Shift+Tab", previous, KeyPhase::Press);
    scope.key(panel, "Tab", next, KeyPhase::Press);
}

void TabStrip::draw()
{
    const Tabs& tabs = m_console.tabs();
    m_bar.fill("ConsoleTab", tabs.all(), [this](const Widget& button, const auto& tab) { drawTab(button, *tab); });
    // Disabled on a permanent tab and also when there is no current tab.
    m_closeButton.setEnabled(tabs.current() && !tabs.current()->permanent);
}

void TabStrip::drawTab(const Widget& button, Tab& tab)
{
    Tabs& tabs = m_console.tabs();
    button.setText(tab.name).set("unread", tab.unread).setOn(&tab == tabs.current());
    if (button.isOn())
        m_selected = button;

    // The handlers keep a reference to the tab. Tabs holds each one behind a pointer, so
    // reordering does not move it in memory, and a removal raises changed, which draws the bar
    // anew.
    button.onClick([&tabs, &tab] { tabs.select(tab); });
    button.onRightClick(
        [this, &tab](const MouseEvent& event) { processChannelTabMenu(m_console, tab, event.position); });
    button.onDragStart([this, &tab](Drag& drag) {
        drag.payload = DraggedTab{tab.name};
        // Read when a drag starts, so setMovable() also affects buttons that are already drawn.
        return m_movable;
    });
    button.onDragHover([&tabs, &tab](const Drag& drag, bool inside) {
        const auto* dragged = drag.carried<DraggedTab>();
        // The tab moves as soon as the drag enters another button, and the drop has nothing left
        // to do but accept.
        if (const Tab* moved = dragged && inside ? tabs.find(dragged->name) : nullptr; moved && moved != &tab)
            tabs.move(*moved, tab);
    });
    button.onDrop([](const Drag& drag) { return drag.carried<DraggedTab>() != nullptr; });
}

} // namespace velmo::console
