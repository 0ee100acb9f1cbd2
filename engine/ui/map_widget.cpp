/*
 * Reads and changes the map shown by a widget handle, through the `MapView` state behind it. The
 * calls look that state up anew through `viewOf`, so a dead handle or an item of another type
 * yields null, an empty value or no effect. Option setters and `redraw` ask the view for a frame,
 * while `setStickers` only stores pictures for a later one.
 */
#include "engine/ui/map_widget.h"

#include "engine/ui/map_view.h"

namespace velmo {
namespace {

MapView::State* viewOf(const Widget& widget)
{
    const auto* view = qobject_cast<MapView*>(widget.item());
    return view ? view->state() : nullptr;
}

} // namespace

MapGeometry* MapWidget::geometry() const
{
    MapView::State* view = viewOf(*this);
    return view ? &view->geometry : nullptr;
}

const MapOptions* MapWidget::options() const
{
    return writableOptions();
}

MapOptions* MapWidget::writableOptions() const
{
    MapView::State* view = viewOf(*this);
    return view ? &view->options : nullptr;
}

Position MapWidget::positionAt(QPoint point) const
{
    return geometry() ? geometry()->positionAt(item()->mapFromScene(point)) : Position{};
}

const Tile* MapWidget::tileAt(QPoint point) const
{
    return geometry() ? geometry()->tileAt(item()->mapFromScene(point)) : nullptr;
}

Position MapWidget::cameraPosition() const
{
    return geometry() ? geometry()->cameraPosition() : Position{};
}

Subscription MapWidget::onFrame(std::function<void(const MapGeometry&)> handler) const
{
    MapView::State* view = viewOf(*this);
    return view ? view->frame.subscribe(std::move(handler)) : Subscription();
}

void MapWidget::redraw() const
{
    if (auto* view = qobject_cast<MapView*>(item()))
        view->requestFrame();
}

void MapWidget::setStickers(const QString& layer, std::vector<MapSticker> stickers) const
{
    MapView::State* view = viewOf(*this);
    if (!view)
        return;
    if (stickers.empty()) {
        // Erasing the entry keeps no empty layer behind, and an unknown name does no harm.
        view->stickers.erase(layer);
        return;
    }
    // Corners are scaled to device pixels but sizes are not: at a ratio of 1.5 a corner (10, 20)
    // becomes (15, 30), while a 32x32 picture keeps its size.
    const qreal pixelRatio = view->geometry.projection().pixelRatio;
    std::vector<std::pair<Picture, QRect>>& shown = view->stickers[layer];
    shown.clear();
    shown.reserve(stickers.size());
    for (MapSticker& sticker : stickers) {
        // Read before the picture is moved away on the next line.
        const QSize size = sticker.picture.size();
        shown.emplace_back(Picture{.image = std::move(sticker.picture)},
                           QRect((QPointF(sticker.corner) * pixelRatio).toPoint(), size));
    }
}

Scene MapWidget::scene() const
{
    MapView::State* view = viewOf(*this);
    return view ? view->scene() : Scene();
}

} // namespace velmo
