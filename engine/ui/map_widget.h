#pragma once

#include "engine/render/map_geometry.h"
#include "engine/render/scene_builder.h"
#include "engine/ui/widget.h"

namespace velmo {

/// A picture that a module draws over the map.
struct MapSticker {
    /// Of its final size, in device pixels.
    QImage picture;
    /// Of its top left corner, in the widget's own coordinates.
    QPoint corner;
};

/// A handle on a `MapView`. Like any handle it does nothing when dead; its pointers are then null.
class MapWidget : public Widget {
public:
    MapWidget() = default;
    explicit MapWidget(const Widget& widget) : Widget(widget) {}

    /// The zoom, the camera, and where tiles and creatures are, in the widget's own coordinates.
    MapGeometry* geometry() const;
    const MapOptions* options() const;

    /// These two take a point in the window, as mouse events give it.
    Position positionAt(QPoint point) const;
    const Tile* tileAt(QPoint point) const;
    Position cameraPosition() const;

    void setDrawNames(bool draw) const { setOption(&MapOptions::names, draw); }
    void setDrawHealthBars(bool draw) const { setOption(&MapOptions::healthBars, draw); }
    void setDrawManaBar(bool draw) const { setOption(&MapOptions::manaBar, draw); }
    void setDrawTexts(bool draw) const { setOption(&MapOptions::texts, draw); }
    void setDrawLights(bool draw) const { setOption(&MapOptions::lights, draw); }
    /// 0 to 1.
    void setMinimumAmbientLight(qreal light) const { setOption(&MapOptions::minimumAmbientLight, light); }
    /// An unknown name draws the map plainly.
    void setShader(const QString& name) const { setOption(&MapOptions::shader, name); }

    /// Runs before each frame while the map is visible and online, with the geometry of exactly that frame: the
    /// place to move widgets that stay with creatures.
    Subscription onFrame(std::function<void(const MapGeometry&)> handler) const;
    /// Draws `stickers` over the world and under the map's own texts, in the map's own batches, until the next call for
    /// the same `layer`; an empty list takes the layer away. Many small pictures that move with creatures cost far
    /// less drawn so than as widgets. They show from the next frame: set them in an `onFrame` handler, or `redraw`.
    void setStickers(const QString& layer, std::vector<MapSticker> stickers) const;
    /// Builds what the next frame would draw, on any backend.
    Scene scene() const;
    /// The map is drawn only when it changes: what it shows of a module's own, such as the widgets that follow
    /// creatures, asks for a frame here when that changes.
    void redraw() const;

private:
    MapOptions* writableOptions() const;

    template<typename Value>
    void setOption(Value MapOptions::*option, const Value& value) const
    {
        if (MapOptions* options = writableOptions(); options && !(options->*option == value)) {
            options->*option = value;
            redraw();
        }
    }
};

} // namespace velmo
