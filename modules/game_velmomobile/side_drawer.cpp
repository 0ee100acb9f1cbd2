#include "game_velmomobile/side_drawer.h"

#include "engine/world/containers.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/player.h"

namespace velmo::velmomobile {
namespace {

constexpr Millis FirstFillDelay = 200ms;
constexpr int SparedHeight = 8;
constexpr int WindowGap = 4;
constexpr int LeastShare = 90;
constexpr int BorderHeight = 16;
constexpr int SizeStep = 36;
constexpr int LowestWindow = 48;
constexpr int BottomGap = 4;
constexpr int MinimisedHeight = 30;
/// Tiles on each side of the player that the shortcuts leave clear: what he walks to, fights and follows.
constexpr int PlayerReach = 2;

std::vector<MiniWindow> miniWindowsIn(const Widget& parent)
{
    std::vector<MiniWindow> windows;
    for (const Widget& child : parent.children()) {
        if (child.has("minimized"))
            windows.emplace_back(child);
    }
    return windows;
}

/// The window keeps it within its own range.
void setWholeHeight(const MiniWindow& window, int height)
{
    window.setContentHeight(height - window.get("frameHeight").toInt());
}

} // namespace

SideDrawer::SideDrawer(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    m_overlay["loot"].onClick([this] { openLoot(); });
    scope().wrap(module.ui().miniWindows().dockAt, [this](const auto& next, const MiniWindow& window, QPoint position) {
        return isOpen() ? next(window, position) : Widget();
    });
    scope().onGameEnd([this] {
        m_overlay.set("drawerOpen", false);
        // What the next game restores is not news.
        m_shown.reset();
        m_waiting.clear();
        m_overlay.set("drawerWaiting", 0);
    });
}

void SideDrawer::abrirGaveta(bool open)
{
    // Before the first window check, the modules are still making the windows that a game starts with.
    if (m_shown)
        noteWaiting();
    const bool opening = open && !isOpen();
    m_overlay.set("drawerOpen", open);
    placeShortcuts();
    m_panel.setVisible(open);
    if (!opening)
        return;
    m_panel.raise();
    m_filledFor = 0;
    // The drawer opens at the window that waited longest.
    const MiniWindow awaited = m_waiting.empty() ? MiniWindow() : m_waiting.front();
    if (m_shown)
        noteWaiting();
    m_firstFill = m_module.scheduler().after(FirstFillDelay, [this, awaited] {
        refresh();
        if (awaited && awaited.isVisible())
            awaited.scrollIntoView();
    });
}

void SideDrawer::toggleBackpack()
{
    abrirGaveta(!isOpen());
    // A minimised window is no more than its title bar.
    const bool holdsWindow = std::ranges::any_of(
        m_panel.children(), [](const Widget& child) { return child.isVisible() && child.height() > MinimisedHeight; });
    if (isOpen() && !openCarried(InventorySlotBack) && !holdsWindow)
        m_module.module<textmessage::TextMessage>().displayFailureMessage("Sem mochila equipada.");
}

void SideDrawer::openLoot()
{
    if (m_module.call("game_lootbag", "toggle"))
        abrirGaveta(true);
}

bool SideDrawer::openCarried(int slot)
{
    const ItemPtr item = carriedItem(game(), slot);
    if (!item || !item->has(ThingAttr::Container))
        return false;
    if (!findContainerByItemId(game(), item->id()))
        game().containers().open(item);
    return true;
}

void SideDrawer::placeShortcuts()
{
    m_overlay.set("drawerWidth", m_panel.width());
    // Beside the open drawer they stand in the strip's shadow, or below the team bar where it lies across them.
    const Widget shortcuts = m_overlay["atalhos"];
    const QRect bar = teamBar();
    const int right = m_overlay.width() - m_panel.width() - WindowGap;
    QRect band(right - shortcuts.width(), Top, shortcuts.width(), shortcuts.height());
    if (bar.intersects(band))
        band.moveTop(bar.bottom() + 2);
    const Widget moves = screen().getRootPanel().find("moveBar");
    const QRect movesRect = moves && moves.isVisible() ? moves.rect().translated(-m_overlay.rect().topLeft()) : QRect();
    const bool beside = !movesRect.intersects(band) && !aroundPlayer().intersects(band);
    // Where that would lie across the move bar or about the player, they keep the top of the drawer's column, the team
    // bar's cards uncovered, and the drawer begins below them.
    QRect column(m_overlay["miniMapa"].position(), shortcuts.size());
    if (bar.intersects(column))
        column.moveTop(bar.bottom() + 2);
    const QRect placed = beside ? band : column;
    m_overlay.set("drawerShortcutsTop", placed.top()).set("drawerShortcutsBeside", beside);
    m_panel.setMargin(Edge::Top, beside ? Top : placed.bottom() + 1 + WindowGap);
}

QRect SideDrawer::aroundPlayer() const
{
    const MapWidget& map = screen().map();
    const MapGeometry* geometry = map.geometry();
    const auto player = game().localPlayer();
    if (!geometry || !player)
        return {};
    const QRectF tile = geometry->creatureRect(*player);
    const qreal reach = PlayerReach * tile.width();
    return tile.adjusted(-reach, -reach, reach, reach)
        .toAlignedRect()
        .translated(map.rect().topLeft() - m_overlay.rect().topLeft());
}

void SideDrawer::refresh()
{
    if (isOpen())
        placeShortcuts();
    ajustarJanelas();
    noteWaiting();
    encherGaveta();
}

void SideDrawer::noteWaiting()
{
    auto shown = miniWindowsIn(m_panel);
    std::erase_if(shown, [](const MiniWindow& window) { return !window.isShown(); });
    const auto among = [](const std::vector<MiniWindow>& windows, const MiniWindow& window) {
        return std::ranges::find(windows, window) != windows.end();
    };
    if (isOpen()) {
        m_waiting.clear();
    } else if (m_shown) {
        for (const MiniWindow& window : shown) {
            if (!among(*m_shown, window) && !among(m_waiting, window))
                m_waiting.push_back(window);
        }
    }
    // A window closed before the player looked leaves nothing behind.
    std::erase_if(m_waiting, [&](const MiniWindow& window) { return !among(shown, window); });
    m_shown = std::move(shown);
    m_overlay.set("drawerWaiting", int(m_waiting.size()));
}

void SideDrawer::encherGaveta()
{
    auto windows = miniWindowsIn(m_panel);
    std::erase_if(windows, [](const MiniWindow& window) { return !window.isVisible() || window.isMinimized(); });
    const size_t before = std::exchange(m_filledFor, windows.size());
    if (windows.empty() || windows.size() == before)
        return;
    const int share = std::max(LeastShare, (m_panel.height() - SparedHeight) / int(windows.size()) - WindowGap);
    for (const MiniWindow& window : windows) {
        // A bag keeps the rows that its items take, which a share of a low screen would cut to one.
        if (window.get("resizable").toBool() && !window.get("fitsContents").toBool())
            setWholeHeight(window, share);
    }
    // What was just opened comes last, and on a low screen that is out of sight.
    if (windows.size() > before)
        windows.back().scrollIntoView();
}

void SideDrawer::ajustarJanelas()
{
    for (const Widget& parent : {screen().getRootPanel(), m_panel}) {
        for (const MiniWindow& window : miniWindowsIn(parent)) {
            if (!window["minimizeButton"].parent().find("velmoJanMais"))
                adjust(window);
        }
    }
}

void SideDrawer::adjust(const MiniWindow& window)
{
    const Widget border = window["bottomResizeBorder"];
    if (!window.get("resizable").toBool() || border.get("minimum").toInt() >= border.get("maximum").toInt())
        return;
    border.setHeight(BorderHeight).setBackgroundColor(Color("#f5c51855"));

    const Widget minimize = window["minimizeButton"];
    const auto row = minimize.parent().children();
    const Widget buttons = scope().create("SizeButtons", minimize.parent());
    buttons.setParent(minimize.parent(), int(std::ranges::find(row, minimize) - row.begin()));
    buttons["velmoJanMais"].onClick([this, window] { resize(window, +SizeStep); });
    buttons["velmoJanMenos"].onClick([this, window] { resize(window, -SizeStep); });
}

void SideDrawer::resize(const MiniWindow& window, int change)
{
    window.setMinimized(false);
    const int room = m_overlay.height() - window.rect().top() - BottomGap;
    setWholeHeight(window, std::max(LowestWindow, std::min(window.height() + change, room)));
    m_module.ui().miniWindows().save();
}

} // namespace velmo::velmomobile
