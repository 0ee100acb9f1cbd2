/*
 * Shows the explored map, in a side window or over the whole game, and guides the player along a
 * GPS route. The window and the map widget are made by the first loadMap, so methods that can run
 * earlier check m_map. Player movement leads to updateCameraPosition, which moves the view,
 * advances the route and redraws dots and labels; starting or stopping a route ends there too. One
 * map widget serves both views and is moved between their parents, and leaving a game brings it
 * back before saving.
 */
#include "game_minimap/minimap_window.h"

#include "client_topmenu/topmenu.h"
#include "engine/core/resources.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/map.h"
#include "engine/world/minimap.h"
#include "engine/world/walker.h"
#include "game_interface/game_interface.h"
#include "game_minimap/places.h"
#include "gamelib/side_window.h"

#include <QJsonObject>

VELMO_MODULE(game_minimap, velmo::minimap::MinimapWindow)

namespace velmo::minimap {
namespace {

// Must stay in ascending order, since cycleSize does a binary search in it.
constexpr std::array WindowHeights{190, 330, 500};
/// A window this near to one of the heights counts as having it.
constexpr int HeightSlack = 5;
constexpr int MaxSearchedTiles = 80'000;
constexpr int TownLabelZoom = -4;
constexpr double BackdropPixelsPerTile = 0.5;
constexpr QSize OwnMarkSize(12, 12);

// The signs are those of a push on the map: Alt+Left moves it by +1 in x, although west is the
// lower x in the world.
constexpr std::pair<const char*, QPoint> PanKeys[] = {
    {"Alt+Left", {1, 0}}, {"Alt+Right", {-1, 0}}, {"Alt+Up", {0, 1}}, {"Alt+Down", {0, -1}}};

} // namespace

void MinimapWindow::init()
{
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"minimapButton", tr("Minimap") + " (Ctrl+M)", "/images/topbuttons/minimap", [this] { toggle(); }});
    scope().on(game().minimap().markAdded, std::bind_front(&MinimapWindow::onMarcaDoServidor, this));
    scope().on(game().map().creatureMoved, [this](const CreaturePtr& creature, Position) {
        if (creature->isLocalPlayer())
            updateCameraPosition();
    });
    scope().onGameStart([this] { online(); });
    scope().onGameEnd([this] { offline(); });
}

// Outside a game there is nothing to save here, because offline has already done it at the game's
// end.
void MinimapWindow::terminate()
{
    leaveFullMap();
    if (game().isOnline())
        saveMap();
}

void MinimapWindow::createWindow()
{
    m_window = createSideWindow(*this, scope(), "minimap", m_button);
    m_window["sizeButton"].onClick([this] { cycleSize(); });
    const Widget map = m_map.emplace(*this, m_window["minimap"]).widget();
    map["fullMapButton"].onClick([this] { toggleFullMap(); });
    map["marks"].onClick([this] { toggleMarks(); });
    map["routeStop"].onClick([this] { stopRoute(); });
    map["view"].onChange("floor", [this] { m_window["floorLabel"].setText(floorName(m_map->cameraPosition().z)); });
    // Any combination that includes Ctrl is passed on as Ctrl alone, so Ctrl+Shift zooms or
    // scrolls just as Ctrl does.
    map.onWheel([this](int notches, const MouseEvent& event) {
        const bool control = event.modifiers.testFlag(Qt::ControlModifier);
        return m_map->onMouseWheel(notches, control ? Qt::ControlModifier : event.modifiers);
    });
    // The original runs first, because the flag's widget has to exist before it can be looked up
    // by position and styled.
    scope().wrap(m_map->addFlag, [this](const auto& next, const MapFlag& flag) {
        next(flag);
        restyle(m_map->getFlag(flag.pos), flag.icon);
    });
    for (const auto& [name, position] : MAP_COMPOSITIONS)
        m_map->addAlternativeWidget(map.add("TownLabel").setText(name), position, TownLabelZoom);
    bindKeys();
}

void MinimapWindow::bindKeys()
{
    scope().key("Ctrl+M", [this] { toggle(); });
    scope().key("Ctrl+Tab", [this] { toggleFullMap(); });
    const Widget root = module<interface::GameInterface>().getRootPanel();
    for (const auto& [key, push] : PanKeys)
        scope().key(
            root, key, [this, push = push] { m_map->move(push.x(), push.y()); }, KeyPhase::Press);
}

void MinimapWindow::online()
{
    // The map is loaded before the camera is set, since the first load makes the widgets that
    // updateCameraPosition needs.
    loadMap(!m_preloaded);
    updateCameraPosition();
}

void MinimapWindow::offline()
{
    leaveFullMap();
    saveMap();
}

void MinimapWindow::leaveFullMap()
{
    if (m_map && m_map->fullMapView())
        toggleFullMap();
}

QString MinimapWindow::cachePath() const
{
    return resources().writePath("minimap.vmm");
}

void MinimapWindow::preload()
{
    loadMap(false);
    m_preloaded = true;
}

void MinimapWindow::loadMap(bool clean)
{
    if (!m_map)
        createWindow();
    Minimap& minimap = game().minimap();
    // Cleaning has to come before loading, or it would wipe the tiles just read from the cache.
    if (clean)
        minimap.clean();
    minimap.load(cachePath());
    const QImage backdrop(resources().resolvePicture(scope().folder() + "/map"));
    // The picture's corner lies at tile 0, 0 of the ground floor. At half a pixel per tile, a
    // stretch of 1000 tiles takes 500 pixels.
    minimap.setBackdrop({backdrop.convertToFormat(QImage::Format_RGB32), {0, 0, FloorGround}, BackdropPixelsPerTile});
    m_map->load();
}

void MinimapWindow::saveMap()
{
    if (!m_map)
        return;
    game().minimap().save(cachePath());
    m_map->save();
}

void MinimapWindow::updateCameraPosition()
{
    const auto player = game().localPlayer();
    if (!m_map || !player || !player->position.isValid())
        return;
    const Position position = player->position;
    // While the player drags the map, neither camera nor cross moves. In the full map the cross
    // follows the player but the camera stays where it was left.
    if (!m_map->isDragging()) {
        if (!m_map->fullMapView())
            m_map->setCameraPosition(position);
        m_map->setCrossPosition(position);
    }
    m_map->widget()["posLabel"].setText(format("%d, %d, %d", position.x, position.y, position.z));
    m_window["floorLabel"].setText(floorName(position.z));

    // Arrival is checked before follow, so no new search is made at the target. stopRoute clears
    // the route and calls this method again, which then draws the state without a route; hence the
    // return.
    if (m_route && m_route->hasArrived(position))
        return stopRoute(true);
    if (m_route)
        m_route->follow(position, scheduler().now());
    drawRouteOrTown(position);
}

void MinimapWindow::drawRouteOrTown(Position player)
{
    const Widget label = m_window["cityLabel"];
    m_map->widget()["routeStop"].setVisible(m_route.has_value());
    if (m_route) {
        m_map->setDots(m_route->dots(), m_route->color());
        label.setText(m_route->label()).setColor(m_route->color());
    } else {
        // Empty dots wipe those of a route that has just ended.
        m_map->setDots({}, {});
        const Town* town = nearestTown(player);
        label.setText(town ? town->name : "Rota").setColor(town ? palette::gold : palette::hint);
    }
}

void MinimapWindow::startRoute(Position target)
{
    const auto player = game().localPlayer();
    if (!player || !target.isOnMap())
        return;
    const auto findPath = [this](Position from, Position to) {
        return game().walker().findPath(from, to, MaxSearchedTiles, PathFindFlags::AllowCreatures);
    };
    // Replaces any route under way. The constructor calculates the way at once, so the update
    // below can already draw it.
    m_route.emplace(target, findPath, player->position, scheduler().now());
    updateCameraPosition();
}

void MinimapWindow::startRoute(const QVariantMap& target, const QString&)
{
    startRoute(positionFrom(QJsonObject::fromVariantMap(target)));
}

void MinimapWindow::stopRoute(bool arrived)
{
    m_route.reset();
    if (arrived)
        call("game_textmessage", "displayStatusMessage", {"GPS: voce chegou ao destino."});
    updateCameraPosition();
}

void MinimapWindow::onMarcaDoServidor(Position position, int icon, const QString& description)
{
    // A mark starts a route by its icon or by "loc" anywhere in its text, in either case, so
    // "Local" matches as well. Marks that arrive outside a game are ignored.
    if (game().isOnline() && (icon == MAPMARK_GPS || description.contains("loc", Qt::CaseInsensitive)))
        gameScope().after(100ms, [this, position] { startRoute(position); });
}

void MinimapWindow::restyle(const Widget& flag, const QString& icon)
{
    if (!flag)
        return;
    // An icon that is not a number gives an empty optional, which equals neither mark, so the flag
    // keeps its picture.
    if (const auto number = parseNumber(icon); number == MAPMARK_GPS || number == MAPMARK_HOUSE)
        flag.setSize(OwnMarkSize)
            .setImage(scope().folder() + (number == MAPMARK_GPS ? "/images/mm_gps" : "/images/mm_house"));
    const QString description = flag.attached<MapFlag>()->description;
    flag.setTooltip((description.isEmpty() ? QString() : description + u'\n') + "Clique para tracar a rota");
    flag.onMouseRelease([this, flag](const MouseEvent& event) { return onFlagRelease(flag, event); });
}

bool MinimapWindow::onFlagRelease(const Widget& flag, const MouseEvent& event)
{
    // The position is copied, so the menu's option does not depend on the flag widget.
    const auto trace = [this, target = flag.attached<MapFlag>()->pos] { startRoute(target); };
    if (event.button == Qt::LeftButton) {
        trace();
    } else if (event.button == Qt::RightButton) {
        PopupMenu menu;
        menu.addOption("Tracar rota (GPS)", trace);
        if (m_route)
            menu.addOption("Parar GPS", [this] { stopRoute(); });
        menu.addSeparator().addOption("Apagar marca", [flag] { flag.destroy(); }).display(ui(), event.position);
    } else {
        // Other buttons are reported as not handled.
        return false;
    }
    return true;
}

void MinimapWindow::toggleMarks()
{
    if (!m_map)
        return;
    m_marksHidden = !m_marksHidden;
    m_map->widget()["flags"].setVisible(!m_marksHidden);
    // The button is on while the marks are hidden.
    m_map->widget()["marks"].setOn(m_marksHidden);
}

void MinimapWindow::toggleFullMap()
{
    if (!m_map)
        return;
    const bool full = !m_map->fullMapView();
    const Widget holder = full ? module<interface::GameInterface>().getRootPanel() : m_window["contentsPanel"];
    m_map->widget().setParent(holder).set("full", full);
    // Back from the full map, the window reappears only if it counts as open, so one that the
    // player closed stays closed.
    m_window.setVisible(!full && m_window.isOpen());
    m_map->setFullMapView(full);
    m_map->setAlternativeWidgetsVisible(full);

    const Position camera = m_map->cameraPosition();
    // Swaps the camera with the one kept for the other view. If the small view is at A, the first
    // full map opens at A too; panned to B and closed, it returns to A and keeps B for next time.
    m_map->setCameraPosition(std::exchange(m_otherCamera, camera).value_or(camera));
}

void MinimapWindow::cycleSize()
{
    m_window.setMinimized(false);
    // Picks the first height more than the slack above the present one: 190 leads to 330, 326
    // counts as 330 and leads to 500, and 500 finds none and wraps to 190.
    const auto larger = std::ranges::upper_bound(WindowHeights, m_window.height() + HeightSlack);
    const int height = larger == WindowHeights.end() ? WindowHeights.front() : *larger;
    // The listed heights include the frame, while the setter takes the content alone.
    m_window.setContentHeight(height - m_window.get("frameHeight").toInt());
    ui().miniWindows().save();
}

} // namespace velmo::minimap
