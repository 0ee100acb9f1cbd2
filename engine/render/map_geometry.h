#pragma once

#include "engine/world/map.h"

#include <QRectF>

namespace velmo {

/// Where the world lies on the screen at one moment, in device pixels from the view's corner.
struct Projection {
    QRect viewport;
    int tileSize = TileSize;
    Position camera;
    /// The top left corner of the camera's tile.
    QPoint origin;
    qreal pixelRatio = 1;

    /// The top left corner of a tile of any floor.
    QPoint corner(Position position) const;
    QPoint corner(const Creature& creature, Millis now) const;
    /// The tile of floor `z` that is drawn at a pixel.
    Position positionAt(QPoint pixel, int z) const;
    int pixels(qreal units) const { return qRound(units * tileSize / TileSize); }
};

/// What part of the map a view shows, and where. Points and rectangles are in the view's coordinates.
///
/// The zoom is the number of rows that are drawn. Three of them lie beyond the edges, for steps and for tall
/// things, so zoom 14 shows 11 rows. However far it is zoomed out, the view stays within what the server sends.
class MapGeometry {
public:
    static constexpr int HiddenRows = 3;
    static constexpr int MinRows = 5;

    MapGeometry(const Map& map, const Scheduler& scheduler) : m_map(map), m_scheduler(scheduler) {}

    /// Runs after every change made through the setters, so that the view can draw the new picture.
    void onChange(std::function<void()> handler) { m_changed = std::move(handler); }

    void resize(QSizeF size, qreal pixelRatio = 1);

    /// Sets the rows in view, and the shape that a kept aspect ratio and a limited range go by.
    void setVisibleDimension(QSize tiles);
    /// The tiles across and down that are in view, even partly, while the camera stands.
    QSize visibleDimension() const;
    /// Leaves bars at two sides where the view has another shape than the visible dimension.
    void setKeepAspectRatio(bool keep)
    {
        m_keepAspectRatio = keep;
        changed();
    }
    /// A wide view then shows fewer rows instead of more columns than the visible dimension has.
    void setLimitVisibleRange(bool limit)
    {
        m_limitVisibleRange = limit;
        changed();
    }

    int zoom() const { return m_rows + HiddenRows; }
    void setZoom(int zoom);
    /// False at the limit.
    bool zoomIn();
    bool zoomOut();
    /// The most rows that may be in view.
    void setMaxZoomOut(int rows);
    int maxZoomOut() const { return m_maxRows; }

    void follow(const CreaturePtr& creature)
    {
        m_followed = creature;
        changed();
    }
    Position cameraPosition() const;

    /// A copy whose clock stands still, so that everything in one frame agrees.
    MapGeometry at(Millis time) const;
    Millis now() const { return m_frozenTime.value_or(m_scheduler.now()); }

    Projection projection() const;
    /// The part of the view that shows the map.
    QRectF mapRect() const;
    qreal tileSize() const { return tilePixels(m_rows) / m_pixelRatio; }
    QRectF tileRect(Position position) const;
    /// The tile-sized square that a creature stands on, in the middle of a step too.
    QRectF creatureRect(const Creature& creature) const;

    /// The highest visible tile with something on it under a point; where there is none, the place on the
    /// camera's floor. Invalid outside the map.
    Position positionAt(QPointF point) const;
    const Tile* tileAt(QPointF point) const { return m_map.tile(positionAt(point)); }

private:
    QRect viewport() const;
    int tilePixels(int rows) const;
    bool stepZoom(int step);
    void changed() const
    {
        if (m_changed)
            m_changed();
    }
    QRectF squareAt(QPoint corner) const;

    const Map& m_map;
    const Scheduler& m_scheduler;
    std::optional<Millis> m_frozenTime;
    std::weak_ptr<Creature> m_followed;
    QSize m_pixels;
    qreal m_pixelRatio = 1;
    QSize m_dimension{15, 11};
    int m_rows = 11;
    int m_maxRows = 513;
    bool m_keepAspectRatio = true;
    bool m_limitVisibleRange = false;
    std::function<void()> m_changed;
};

} // namespace velmo
