/*
 * Shows a category's buttons, or those that match a search, as tiles in a panel below the bar.
 * `openCategory` sets `m_category` and `renderDrawer` then fills and places the panel; each edit
 * of the search text renders again. An empty `m_category` means closed, and rendering then does
 * nothing. Clicking a tile, or Enter for the first one listed, ends in `run`, which closes the
 * panel before it calls the button's action.
 */
#include "client_topmenu/drawer.h"

namespace velmo::topmenu {
namespace {

constexpr int MaxColumns = 6;
constexpr int EdgeGap = 4;

} // namespace

Drawer::Drawer(Module& module, const ButtonPool& pool, const Widget& bar) : m_module(module), m_pool(pool), m_bar(bar)
{}

// Created hidden on first use, and again if the widget has since been destroyed.
const Widget& Drawer::drawer()
{
    if (m_drawer)
        return m_drawer;
    m_drawer = m_module.scope().create("VelmoMenuDrawer", m_module.ui().root()).hide();
    m_drawer.onEscape([this] { closeDrawer(); });
    m_drawer["search"].onEdit([this](const QString&) { renderDrawer(); }).onEnter([this] {
        if (const auto entries = listed(); !entries.empty())
            run(entries.front()->callback);
    });
    return m_drawer;
}

void Drawer::openCategory(const QString& category)
{
    // Compared before `closeDrawer` clears `m_category`. Asking for the open category again
    // therefore just closes it.
    const bool again = category == m_category;
    closeDrawer();
    if (again)
        return;
    // Must be set before `renderDrawer`, which returns at once while it is empty.
    m_category = category;
    drawer()["search"].setText({});
    categoryButton().setOn(true);
    renderDrawer();
    m_drawer.show().raise();
    if (category == AllCategories) {
        // Set after rendering, which finds no category for `AllCategories` and writes "Menu".
        m_drawer["title"].setText("Sistemas");
        m_drawer.setPosition({(m_drawer.parent().width() - m_drawer.width()) / 2, 70});
    } else {
        m_drawer["search"].focus();
    }
}

void Drawer::closeDrawer()
{
    m_drawer.hide();
    // Switched off while `m_category` still holds the category being closed.
    categoryButton().setOn(false);
    m_category.clear();
}

void Drawer::renderDrawer()
{
    if (m_category.isEmpty())
        return;
    const QString search = m_drawer["search"].text();
    const auto category = std::ranges::find(categories(), m_category, &Category::id);
    m_drawer["title"].setText(!search.isEmpty()                ? "Busca: " + search
                              : category != categories().end() ? category->name
                                                               : "Menu");

    const auto entries = listed();
    m_drawer["grid"].fill("VelmoMenuTile", entries, [this](const Widget& tile, const PoolEntry* entry) {
        tile.setId("tile_" + entry->id).setImage(entry->iconPath()).setOn(entry->button.isOn());
        // The tile keeps its own copy of the action, so a click does not depend on the pool entry
        // still being there.
        tile.setTooltip(entry->button.tooltip()).onClick([this, callback = entry->callback] { run(callback); });
        tile["label"].setText(entry->slot->label);
    });
    m_drawer["empty"].setVisible(entries.empty());
    placeDrawer(int(entries.size()));
}

void Drawer::placeDrawer(int count)
{
    // Rounds up, and keeps one row for the empty message: 13 buttons give (13 + 5) / 6 = 3 rows,
    // and none gives 1.
    const int rows = std::max(1, (count + MaxColumns - 1) / MaxColumns);
    // Two buttons would need 172 and get the minimum of 300, four get 332, and six or more get
    // 492.
    const int width = std::max(300, 80 * std::clamp(count, 1, MaxColumns) + 12);
    const QRect anchor = (categoryButton() ? categoryButton() : m_bar["pinnedPanel"]).rect();
    // Centred below the anchor, then pushed left to stay inside the right edge. The left edge is
    // applied last and wins if both cannot be kept.
    const int x = std::min(anchor.x() + anchor.width() / 2 - width / 2, m_drawer.parent().width() - width - EdgeGap);
    m_drawer.setSize({width, 60 + 72 * rows});
    m_drawer.setPosition({std::max(x, EdgeGap), m_bar.position().y() + m_bar.height() + EdgeGap});
}

void Drawer::run(const Action& callback)
{
    closeDrawer();
    // The action may change the pool or the tiles that own the original, so a copy is what runs.
    // An empty action is skipped.
    if (const Action copy = callback)
        copy();
}

} // namespace velmo::topmenu
