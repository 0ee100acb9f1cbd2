/*
 * Switches between the map's layouts and keeps the map's size, zoom limits and requested range in
 * step with them. setup() is the one place that changes the mode; enterGame() goes through it when
 * a connection starts. The splitter's margin sets the height of the bottom panel and is kept in
 * the settings, and size changes of the root lead to updateStretchShrink().
 */
#include "game_interface/view_modes.h"

#include "client_options/options.h"
#include "client_topmenu/topmenu.h"
#include "gamelib/module.h"

namespace velmo::interface {
namespace {

constexpr int StandardZoom = 14;
constexpr QSize VisibleArea{15, 11};
constexpr QSize StandardRange{18, 14};
constexpr QSize WideRange{24, 20};
constexpr int LimitedZoomOut = 11;
constexpr int FreeZoomOut = 513;
constexpr int MapFrame = 10;

SettingKey marginKey()
{
    return {"game_interface", "splitterMarginBottom"};
}

} // namespace

void ViewModes::init()
{
    const Widget& splitter = m_panels.splitter;
    // The margin is restored before the watcher below exists; without a stored value the present
    // margin stays.
    splitter.setMargin(Edge::Bottom, m_module.settings().integer(marginKey(), splitter.margin(Edge::Bottom)));
    splitter.onChange("value",
                      [this] { m_module.settings().set(marginKey(), m_panels.splitter.margin(Edge::Bottom)); });

    // The panels follow the root's size only after it has told us.
    const Action resized = m_module.scope().coalesce([this] { updateStretchShrink(); });
    m_module.scope().own(m_panels.root.watch("width", resized));
    m_module.scope().own(m_panels.root.watch("height", resized));
    // The mode starts as KeepAspect, so this is a real change and setup() does not return early.
    setup(Stretched);
}

void ViewModes::enterGame()
{
    // Each new connection starts from the standard range, also when the mode has stayed.
    if (m_current == FullScreen)
        requestAwareRange();
    setup(FullScreen);
    updateStretchShrink();
    m_module.scope().defer([this] {
        // isLimited() is asked when this runs, so a limit or game master status that arrives after
        // enterGame() still counts.
        m_panels.map.geometry()->setMaxZoomOut(isLimited() ? LimitedZoomOut : FreeZoomOut);
        m_panels.map.geometry()->setLimitVisibleRange(isLimited());
    });
}

void ViewModes::setup(int mode)
{
    if (mode == m_current || mode < 0 || mode >= Count)
        return;
    // m_current must change before requestAwareRange(), which reads it.
    const int previous = std::exchange(m_current, mode);
    // Between KeepAspect and Stretched neither the panels nor the range differ.
    if (previous == FullScreen || mode == FullScreen) {
        overlayPanels(mode == FullScreen);
        requestAwareRange();
    }
    MapGeometry& map = *m_panels.map.geometry();
    map.setKeepAspectRatio(mode == KeepAspect);
    map.setLimitVisibleRange(mode == Stretched || (mode == FullScreen && isLimited()));
    map.setZoom(StandardZoom);
    map.setVisibleDimension(VisibleArea);
}

void ViewModes::overlayPanels(bool overlaid)
{
    m_panels.root.set("overlaid", overlaid);
    m_module.module<topmenu::TopMenu>().getTopMenu().set("tint", Color(overlaid ? "#ffffffB3" : "white"));
    // Leaving full screen gives the left panel back to the player's option.
    m_panels.left.setOn(overlaid || m_module.module<options::Options>().isOn("showLeftPanel"));
    if (overlaid) {
        m_panels.left.show();
        m_panels.right.setOn(true);
        m_panels.map.setOn(true);
    }
}

void ViewModes::requestAwareRange()
{
    m_module.game().changeMapAwareRange(m_current == FullScreen && !isLimited() ? WideRange : StandardRange);
}

bool ViewModes::isLimited() const
{
    return m_limitedZoom && !m_module.game().isGameMaster();
}

void ViewModes::updateStretchShrink()
{
    if (!m_panels.root.isVisible())
        return;
    int margin = m_panels.splitter.margin(Edge::Bottom);
    // The full-screen map keeps its height whatever the margin is.
    if (m_current != FullScreen && m_module.module<options::Options>().isOn("dontStretchShrink")) {
        m_panels.map.geometry()->setVisibleDimension(VisibleArea);
        // What the map has beyond its tiles and frame goes to the margin. If TileSize were 32, a
        // map 462 high would give 462 - 11 * 32 - 10 = 100; at 362 it gives 0, so repeated calls
        // settle.
        margin += m_panels.map.height() - VisibleArea.height() * TileSize - MapFrame;
    }
    setSplitterMargin(margin);
}

void ViewModes::setSplitterMargin(int margin)
{
    const Widget& splitter = m_panels.splitter;
    margin = std::min(margin, splitter.get("maximum").toInt());
    // The minimum is applied last and wins if the two bounds cross.
    splitter.setMargin(Edge::Bottom, std::max(margin, splitter.get("minimum").toInt()));
}

} // namespace velmo::interface
