/*
 * Steers one minimap widget for the player and for other code. The camera and the shown zoom live
 * in the widget's properties and are read back from there; only the separate zooms of the small
 * and the full view are kept here. Buttons, wheel and drags all end in `setCameraPosition` or
 * `setZoom`, which hold the values in range. The marks have no list besides the pin widgets: the
 * server, the flag window and the settings all bring them in through `addFlag`, and `save`
 * collects them from the pins again.
 */
#include "gamelib/minimap.h"

#include "engine/ui/popup_menu.h"
#include "engine/ui/radio_group.h"
#include "engine/world/minimap.h"
#include "engine/world/walker.h"
#include "gamelib/module.h"

#include <QPolygon>
#include <QtMath>

namespace velmo {
namespace {

constexpr auto SettingsNode = "Minimap";
constexpr int MinZoom = -4;
constexpr int MaxZoom = 2;
constexpr int MaxCoordinate = 65534;
constexpr int MaxWalkDistance = 250;
constexpr int StockIcons = 20;

// "7" becomes "/images/game/minimap/flag7", "/a/b" stays as it is, and "a/b" becomes
// "/gamelib/a/b".
QString pictureOf(const QString& icon)
{
    if (const auto number = parseNumber(icon))
        return format("/images/game/minimap/flag%d", *number);
    return icon.startsWith(u'/') ? icon : "/gamelib/" + icon;
}

void pinTo(const Widget& pin, Position position)
{
    pin.set("tile", QPoint(position.x, position.y)).set("floor", position.z);
}

QJsonObject toJson(const MapFlag& flag)
{
    // A numeric icon is written as a number and any other as text; `flagFrom` turns both back into
    // text.
    const auto number = parseNumber(flag.icon);
    return {{"position", QJsonObject{{"x", flag.pos.x}, {"y", flag.pos.y}, {"z", flag.pos.z}}},
            {"icon", number ? QJsonValue(*number) : QJsonValue(flag.icon)},
            {"description", flag.description}};
}

MapFlag flagFrom(const QJsonValue& saved)
{
    return {positionFrom(saved["position"].toObject()), saved["icon"].toVariant().toString(),
            saved["description"].toString()};
}

} // namespace

Position positionFrom(const QJsonObject& fields)
{
    // An absent or non-numeric field takes the value of a default `Position`, which is also its
    // upper bound, so an empty object gives a default position.
    const Position none;
    const auto field = [&](const char* key, int most) { return std::clamp(fields[key].toInt(most), 0, most); };
    return {field("x", none.x), field("y", none.y), field("z", none.z)};
}

UIMinimap::UIMinimap(Module& module, const Widget& widget)
    : m_module(module), m_widget(widget), m_view(widget["view"]), m_scope(module.scheduler())
{
    Minimap& minimap = module.game().minimap();
    m_scope.on(minimap.markAdded, [this](Position position, int icon, const QString& description) {
        addFlag({position, QString::number(icon), description});
    });
    m_scope.on(minimap.markRemoved, [this](Position position) { removeFlag(position); });
    // The flag window hangs under the UI root, not under the minimap, so it has to be closed here
    // when the minimap is hidden.
    m_scope.own(m_widget.watch("visible", [this] { destroyFlagWindow(); }));
    wireButtons();
    wireMouse();
}

UIMinimap::~UIMinimap()
{
    // The window's handlers hold `this`, so it must not outlive the object.
    destroyFlagWindow();
}

void UIMinimap::wireButtons()
{
    m_widget["floorUpButton"].onClick([this] { floorUp(); });
    m_widget["floorDownButton"].onClick([this] { floorDown(); });
    m_widget["zoomInButton"].onClick([this] { zoomIn(); });
    m_widget["zoomOutButton"].onClick([this] { zoomOut(); });
    m_widget["resetButton"].onClick([this] { reset(); });
}

void UIMinimap::wireMouse()
{
    m_widget.onWheel([this](int notches, const MouseEvent& event) { return onMouseWheel(notches, event.modifiers); });
    m_view.onMouseRelease([this](const MouseEvent& event) {
        const auto tile = positionAt(event.position);
        return tile && onRelease(event, *tile, m_module.tr("Create mark"), [this, tile] { createFlagWindow(*tile); });
    });
    m_view.onDragStart([this](Drag&) {
        m_dragCameraReference = cameraPosition();
        return true;
    });
    m_view.onDragMove([this](const Drag& drag) {
        // Each move counts from the camera at the start of the drag, not from the last move, so
        // rounding to whole tiles doesn't add up. With tiles of 4 pixels, a pointer 40 pixels left
        // of the origin puts the camera 10 tiles to the right of where it began.
        const QPoint tiles = (drag.origin - drag.position) / tileSize();
        setCameraPosition(m_dragCameraReference->translated(tiles.x(), tiles.y()));
    });
    m_view.onDragEnd([this](const Drag&) { m_dragCameraReference.reset(); });
}

bool UIMinimap::onMouseWheel(int notches, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier)
        notches > 0 ? zoomIn() : zoomOut();
    else if (modifiers == Qt::ControlModifier)
        notches > 0 ? floorDown() : floorUp();
    else
        return false;
    return true;
}

bool UIMinimap::onRelease(const MouseEvent& event, Position position, const QString& option, Action action)
{
    if (event.button == Qt::LeftButton)
        walkTo(position);
    else if (event.button == Qt::RightButton)
        PopupMenu().addOption(option, std::move(action)).display(m_module.ui(), event.position);
    else
        return false;
    return true;
}

void UIMinimap::walkTo(Position position)
{
    const auto player = m_module.game().localPlayer();
    // A distance of exactly 250 is still accepted. Without a local player there is nothing to
    // measure from, and the walk depends on "autowalk" alone.
    if (player && player->position.distance(position) > MaxWalkDistance)
        m_module.call("game_textmessage", "displayStatusMessage", {m_module.tr("Destination is out of range.")});
    else if (m_widget.get("autowalk").toBool())
        m_module.game().walker().autoWalk(position);
}

Position UIMinimap::cameraPosition() const
{
    const QPoint center = m_view.get("center").toPoint();
    return {center.x(), center.y(), m_view.get("floor").toInt()};
}

void UIMinimap::setCameraPosition(Position position)
{
    // The camera moves of this class all pass here, so a step past the edge or the last floor
    // simply stays at the limit.
    m_view.set("center", QPoint(std::clamp(position.x, 0, MaxCoordinate), std::clamp(position.y, 0, MaxCoordinate)));
    m_view.set("floor", std::clamp(position.z, FloorHigher, FloorLower));
}

std::optional<Position> UIMinimap::positionAt(QPoint point) const
{
    const QRect area = m_view.rect();
    if (!area.contains(point))
        return std::nullopt;
    // The middle of the camera's tile lies at the centre of the view, hence the half tile. With
    // tiles of 10 pixels and the centre at 50, x = 54 gives 0.9 and so the camera's own tile,
    // while 55 gives 1.0, the next one. Rounding down, not towards zero, keeps this right on the
    // left: 44 gives -0.1 and so tile -1.
    const QPointF tiles = (QPointF(point) - QRectF(area).center()) / tileSize() + QPointF(0.5, 0.5);
    const Position tile = cameraPosition().translated(qFloor(tiles.x()), qFloor(tiles.y()));
    const bool exists = QRect(QPoint(0, 0), QPoint(MaxCoordinate, MaxCoordinate)).contains(tile.x, tile.y);
    return exists ? std::optional(tile) : std::nullopt;
}

void UIMinimap::reset()
{
    if (const auto player = m_module.game().localPlayer())
        setCameraPosition(player->position);
}

void UIMinimap::move(int x, int y)
{
    // With tiles of 4 pixels, 3 pixels move the map 3 tiles; with tiles of a quarter pixel, they
    // move it 12. The camera goes the opposite way to the map.
    const QPoint tiles = QPoint(x, y) / std::min(tileSize(), 1.0);
    setCameraPosition(cameraPosition().translated(-tiles.x(), -tiles.y()));
}

void UIMinimap::setZoom(int zoom)
{
    int& kept = m_fullMapView ? m_zoomFullmap : m_zoomMinimap;
    kept = std::clamp(zoom, MinZoom, MaxZoom);
    m_widget.set("zoom", kept);
}

void UIMinimap::setFullMapView(bool full)
{
    // Must be set first, because `setZoom` picks the zoom to store by it.
    m_fullMapView = full;
    setZoom(full ? m_zoomFullmap : m_zoomMinimap);
}

void UIMinimap::setCrossPosition(Position position)
{
    m_widget["cross"].set("tile", QPoint(position.x, position.y)).set("placed", position.isValid());
}

void UIMinimap::setDots(const std::vector<Position>& tiles, Color color)
{
    QPolygon dots;
    for (const Position tile : tiles)
        dots << QPoint(tile.x, tile.y);
    // The whole line is put on the floor of its first tile. An empty list clears it.
    m_view.set("dots", dots).set("dotsColor", color).set("dotsFloor", tiles.empty() ? FloorGround : tiles.front().z);
}

std::vector<Widget> UIMinimap::flags() const
{
    return m_widget["flags"].children();
}

Widget UIMinimap::getFlag(Position position) const
{
    const auto all = flags();
    const auto found =
        std::ranges::find(all, position, [](const Widget& flag) { return flag.attached<MapFlag>()->pos; });
    return found == all.end() ? Widget() : *found;
}

void UIMinimap::createFlag(const MapFlag& flag)
{
    // The first mark on a tile wins: a server mark that arrives where a loaded one stands is
    // dropped.
    if (!flag.pos.isOnMap() || flag.icon.isEmpty() || getFlag(flag.pos))
        return;
    const Widget pin = m_widget["flags"].add("MinimapFlag", "flag");
    pinTo(pin.attach(flag).setImage(pictureOf(flag.icon)).setTooltip(flag.description), flag.pos);
    pin.onMouseRelease([this, pin, position = flag.pos](const MouseEvent& event) {
        return onRelease(event, position, m_module.tr("Delete mark"), [pin] { pin.destroy(); });
    });
}

void UIMinimap::createFlagWindow(Position position)
{
    if (m_flagWindow || !position.isValid())
        return;
    const Widget window = m_flagWindow = m_module.ui().create("MinimapFlagWindow", m_module.ui().root());
    window["position"].setText(format("%i, %i, %i", position.x, position.y, position.z));
    RadioGroup icons;
    window["icons"].fill("IconButton", std::views::iota(0, StockIcons), [&](const Widget& box, int icon) {
        // The selected index later serves as the icon's number, so the boxes must be added in the
        // order of the pictures, from 0.
        icons.add(box.setId(format("flag%d", icon)).setImage(pictureOf(QString::number(icon))));
    });
    icons.select(0);

    const auto cancel = [this] { destroyFlagWindow(); };
    const auto accept = [=, this] {
        // The description is read from the window, so the flag is added before the window goes.
        addFlag({position, QString::number(icons.selected()), window["description"].text()});
        destroyFlagWindow();
    };
    window["okButton"].onClick(accept);
    window["cancelButton"].onClick(cancel);
    window.onEnter(accept).onClose(cancel).present();
    window["description"].focus();
}

void UIMinimap::addAlternativeWidget(const Widget& pin, Position position, int maxZoom)
{
    pinTo(pin.setParent(m_widget["alternatives"]).set("fromZoom", maxZoom), position);
}

void UIMinimap::load()
{
    if (!m_module.settings().has(SettingsNode))
        return;
    const QJsonObject node = m_module.settings().node(SettingsNode);
    // Loading adds to the marks already there and removes none of them.
    for (const QJsonArray saved = node["flags"].toArray(); const QJsonValue flag : saved)
        addFlag(flagFrom(flag));
    m_zoomMinimap = node["zoom"].toInt();
    m_zoomFullmap = node["zoomFull"].toInt(m_zoomMinimap);
    // Applies the zoom of the current view and clamps it, so a saved 5 becomes 2. The other view's
    // zoom is clamped when it is switched to.
    setFullMapView(m_fullMapView);
}

void UIMinimap::save() const
{
    QJsonArray saved;
    for (const Widget& pin : flags()) {
        if (const MapFlag& flag = *pin.attached<MapFlag>(); !flag.temporary)
            saved.append(toJson(flag));
    }
    m_module.settings().set(SettingsNode,
                            QJsonObject{{"flags", saved}, {"zoom", m_zoomMinimap}, {"zoomFull", m_zoomFullmap}});
}

} // namespace velmo
