/*
 * Converts between map positions, device pixels and the view's own coordinates. `projection`
 * combines the view's size, the zoom and the followed creature into one snapshot, and the
 * rectangles and `positionAt` work from it, applying the pixel ratio at the border. The tile size
 * is not stored but derived at each call, so it follows the map's aware range without a setter
 * being called. The setters end in `changed`, which runs the view's handler.
 */
#include "engine/render/map_geometry.h"

#include <QtMath>

namespace velmo {

QPoint Projection::corner(Position position) const
{
    // Each floor is shifted diagonally by one tile: a position one z below the camera's number is
    // drawn one tile up and to the left.
    const int slant = position.z - camera.z;
    return origin + QPoint(position.x - camera.x + slant, position.y - camera.y + slant) * tileSize;
}

QPoint Projection::corner(const Creature& creature, Millis now) const
{
    return corner(creature.position) + (creature.walkOffset(now) * tileSize).toPoint();
}

Position Projection::positionAt(QPoint pixel, int z) const
{
    const QPointF tiles = QPointF(pixel - origin) / tileSize;
    const int slant = z - camera.z;
    // The inverse of `corner`. Flooring matters left of and above the origin: with tiles of 32
    // pixels, pixel -1 belongs to tile -1, where truncation would give 0.
    return {camera.x + qFloor(tiles.x()) - slant, camera.y + qFloor(tiles.y()) - slant, z};
}

void MapGeometry::resize(QSizeF size, qreal pixelRatio)
{
    m_pixels = (size * pixelRatio).toSize().expandedTo({0, 0});
    m_pixelRatio = pixelRatio;
    changed();
}

void MapGeometry::setVisibleDimension(QSize tiles)
{
    m_dimension = tiles.expandedTo({MinRows, MinRows});
    // Going through `setZoom` applies the zoom-out limit and runs the handler; it takes the hidden
    // rows off again.
    setZoom(m_dimension.height() + HiddenRows);
}

QSize MapGeometry::visibleDimension() const
{
    const int tile = tilePixels(m_rows);
    // The camera's tile is in the middle, so the others come in pairs. With tiles of 32 pixels,
    // 480 pixels show 1 + 2 * 7 = 15 tiles and 500 pixels show 17.
    const auto tiles = [tile](int pixels) { return 1 + 2 * qCeil((pixels - tile) / (2.0 * tile)); };
    return {tiles(viewport().width()), tiles(viewport().height())};
}

void MapGeometry::setZoom(int zoom)
{
    m_rows = std::clamp(zoom - HiddenRows, MinRows, m_maxRows);
    changed();
}

bool MapGeometry::zoomIn()
{
    return stepZoom(-2);
}

bool MapGeometry::zoomOut()
{
    return stepZoom(2);
}

bool MapGeometry::stepZoom(int step)
{
    // Several zooms look alike where the server's range holds the view back; those are passed over.
    for (int rows = m_rows + step; rows >= MinRows && rows <= m_maxRows; rows += step) {
        if (tilePixels(rows) != tilePixels(m_rows)) {
            m_rows = rows;
            changed();
            return true;
        }
    }
    return false;
}

void MapGeometry::setMaxZoomOut(int rows)
{
    m_maxRows = std::max(rows, MinRows);
    // Sets the current zoom again, so that a lower limit takes hold at once.
    setZoom(zoom());
}

Position MapGeometry::cameraPosition() const
{
    const CreaturePtr followed = m_followed.lock();
    return followed ? followed->position : Position{};
}

MapGeometry MapGeometry::at(Millis time) const
{
    MapGeometry copy = *this;
    copy.m_frozenTime = time;
    // Without this, a change to the copy would run the original view's handler.
    copy.m_changed = nullptr;
    return copy;
}

QRect MapGeometry::viewport() const
{
    const QSize size = m_keepAspectRatio ? m_dimension.scaled(m_pixels, Qt::KeepAspectRatio) : m_pixels;
    // The map is centred: 800 by 600 pixels for 15 by 11 tiles give a viewport of 800 by 586,
    // which starts 7 pixels down.
    return {QPoint((m_pixels.width() - size.width()) / 2, (m_pixels.height() - size.height()) / 2), size};
}

/// Whole pixels, so that tiles meet without seams and their pictures are copied, not stretched.
int MapGeometry::tilePixels(int rows) const
{
    // At least one tile each way, so that the divisions below never meet zero or a negative size.
    QSize most = (m_map.awareRange() - QSize(HiddenRows, HiddenRows)).expandedTo({1, 1});
    if (m_limitVisibleRange)
        most = most.boundedTo(m_dimension);
    most.setHeight(std::min(most.height(), rows));
    const QSizeF size = viewport().size();
    // The larger quotient, rounded up, holds both limits at once: 800 by 586 pixels for at most 15
    // by 11 tiles need 53.3 and 53.3, hence tiles of 54.
    return std::max(1, qCeil(std::max(size.width() / most.width(), size.height() / most.height())));
}

Projection MapGeometry::projection() const
{
    Projection result{.viewport = viewport(), .tileSize = tilePixels(m_rows), .pixelRatio = m_pixelRatio};
    result.origin = QPoint(m_pixels.width() - result.tileSize, m_pixels.height() - result.tileSize) / 2;
    if (const CreaturePtr followed = m_followed.lock()) {
        result.camera = followed->position;
        // The origin moves against the step, so the followed creature stays in the middle while
        // the map slides beneath it.
        result.origin -= (followed->walkOffset(now()) * result.tileSize).toPoint();
    }
    return result;
}

QRectF MapGeometry::mapRect() const
{
    const QRectF pixels = viewport();
    return {pixels.topLeft() / m_pixelRatio, pixels.size() / m_pixelRatio};
}

QRectF MapGeometry::squareAt(QPoint corner) const
{
    return {QPointF(corner) / m_pixelRatio, QSizeF(tileSize(), tileSize())};
}

QRectF MapGeometry::tileRect(Position position) const
{
    return squareAt(projection().corner(position));
}

QRectF MapGeometry::creatureRect(const Creature& creature) const
{
    return squareAt(projection().corner(creature, now()));
}

Position MapGeometry::positionAt(QPointF point) const
{
    const Projection view = projection();
    const QPoint pixel(qFloor(point.x() * m_pixelRatio), qFloor(point.y() * m_pixelRatio));
    if (!view.camera.isOnMap() || !view.viewport.contains(pixel))
        return {};
    const FloorRange floors = m_map.visibleFloors(view.camera);
    for (int z = floors.highest; z <= floors.lowest; ++z) {
        // The same pixel meets a different tile on each floor because of the slant, so the
        // position is worked out anew for each. The search runs from the highest floor down, and
        // the first tile that holds something wins.
        const Tile* tile = m_map.tile(view.positionAt(pixel, z));
        if (tile && !(tile->items.empty() && tile->creatures.empty()))
            return tile->position;
    }
    return view.positionAt(pixel, view.camera.z);
}

} // namespace velmo
