/*
 * Paints the minimap in layers: backdrop, explored tiles, then the dots of a route. `projection`
 * ties them together: the first two are painted in tile coordinates under it, while the dots are
 * mapped through it one by one. Changes of the camera, the dots or the map itself only schedule a
 * repaint.
 */
#include "engine/ui/minimap_view.h"

#include "engine/ui/ui.h"
#include "engine/world/game.h"
#include "engine/world/minimap.h"

#include <QPainter>

namespace velmo {
namespace {

// Odd, so that a square has a true middle: 3 reaches one pixel to each side, and the rim's 5
// reaches two.
constexpr int DotSize = 3;

} // namespace

MinimapView::MinimapView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &MinimapView::cameraChanged, this, [this] { update(); });
    connect(this, &MinimapView::dotsChanged, this, [this] { update(); });
}

QTransform MinimapView::projection() const
{
    // The half tile puts the middle of `m_center` in the middle of the view. In a 200x100 view
    // with 4 pixels per tile, tile (50, 20) gives the origin (-102, -32), so the tile spans 98 to
    // 102 and 48 to 52.
    const QPoint origin = (boundingRect().center() - (QPointF(m_center) + QPointF(0.5, 0.5)) * m_tileSize).toPoint();
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(m_tileSize, m_tileSize);
}

void MinimapView::paint(QPainter* painter)
{
    const Ui* ui = Ui::of(this);
    // A tile size of zero would leave a projection that `paintTiles` cannot invert.
    if (!ui || m_tileSize <= 0)
        return;
    Minimap& minimap = ui->services().game.minimap();
    // Subscribes while painting, since the minimap is reached through the `Ui` that this item
    // belongs to.
    if (!m_mapChanged.active())
        m_mapChanged = minimap.changed.subscribe([this] { update(); });

    painter->save();
    painter->setTransform(projection(), true);
    paintBackdrop(*painter, minimap);
    paintTiles(*painter, minimap);
    painter->restore();
    paintDots(*painter);
}

void MinimapView::paintBackdrop(QPainter& painter, const Minimap& minimap) const
{
    const auto& [image, topLeft, pixelsPerTile] = minimap.backdrop();
    if (topLeft.z != m_floor)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(topLeft.x, topLeft.y), QSizeF(image.size()) / pixelsPerTile), image);
}

void MinimapView::paintTiles(QPainter& painter, const Minimap& minimap) const
{
    const QRect seen = projection().inverted().mapRect(boundingRect()).toAlignedRect();
    // Starts at the corner of a block, so that blocks cut by the left or top edge are painted too.
    const Position first = ExploredMap::cornerOf({seen.left(), seen.top(), m_floor});
    // The backdrop may have left smoothing on, which would blur the tiles.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int y = first.y; y <= seen.bottom(); y += ExploredMap::BlockSize) {
        for (int x = first.x; x <= seen.right(); x += ExploredMap::BlockSize) {
            if (const QImage* picture = minimap.explored().picture({x, y, m_floor}))
                painter.drawImage(x, y, *picture);
        }
    }
}

void MinimapView::paintDots(QPainter& painter) const
{
    if (m_dotsFloor != m_floor)
        return;
    const QTransform toView = projection();
    const auto paintSquares = [&](int size, QColor color) {
        for (const QPoint tile : m_dots) {
            const QPoint middle = toView.map(QPointF(tile) + QPointF(0.5, 0.5)).toPoint();
            painter.fillRect(middle.x() - size / 2, middle.y() - size / 2, size, size, color);
        }
    };
    // A green route would be lost on grass without the dark rim.
    paintSquares(DotSize + 2, QColor(8, 17, 31));
    paintSquares(DotSize, m_dotsColor);
}

} // namespace velmo
