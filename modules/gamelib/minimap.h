#pragma once

#include "engine/core/scope.h"
#include "engine/ui/widget.h"
#include "engine/world/position.h"

#include <optional>

class QJsonObject;

namespace velmo {

class Module;

/// From "x", "y" and "z", each held within its range.
Position positionFrom(const QJsonObject& fields);

struct MapFlag {
    Position pos;
    /// The number of a stock picture, or a picture's path.
    QString icon;
    QString description;
    /// It is never saved.
    bool temporary = false;
};

/// Drives a widget of the style `Minimap`: its camera, the marks on it, the player's cross and the mouse.
/// It follows the server's marks for as long as it lasts, which must be as long as the widget does.
class UIMinimap {
public:
    UIMinimap(Module& module, const Widget& widget);
    ~UIMinimap();

    const Widget& widget() const { return m_widget; }

    Position cameraPosition() const;
    void setCameraPosition(Position position);
    /// The tile under a point of the window.
    std::optional<Position> positionAt(QPoint point) const;
    /// Back to the local player.
    void reset();
    /// Pushes the map by screen pixels, but at least a tile for each.
    void move(int x, int y);
    void floorUp() { setCameraPosition(cameraPosition().translated(0, 0, -1)); }
    void floorDown() { setCameraPosition(cameraPosition().translated(0, 0, +1)); }
    bool isDragging() const { return m_dragCameraReference.has_value(); }
    bool onMouseWheel(int notches, Qt::KeyboardModifiers modifiers);

    /// Each step doubles the size of a tile.
    int zoom() const { return m_widget.get("zoom").toInt(); }
    void setZoom(int zoom);
    void zoomIn() { setZoom(zoom() + 1); }
    void zoomOut() { setZoom(zoom() - 1); }
    /// The full-screen view has a zoom of its own, which this switches to and from.
    void setFullMapView(bool full);
    bool fullMapView() const { return m_fullMapView; }

    void hideFloor() { m_widget.set("floorButtons", false); }
    void hideZoom() { m_widget.set("zoomButtons", false); }
    void disableAutoWalk() { m_widget.set("autowalk", false); }

    /// It shows on whichever floor the camera is. An invalid position hides it.
    void setCrossPosition(Position position);
    /// Replaces the dotted line.
    void setDots(const std::vector<Position>& tiles, Color color);

    /// Does nothing where a flag stands already.
    Hook<void(const MapFlag&)> addFlag{[this](const MapFlag& flag) { createFlag(flag); }};
    /// Each has its `MapFlag` attached. Destroying one removes the mark.
    std::vector<Widget> flags() const;
    Widget getFlag(Position position) const;
    void removeFlag(Position position) { getFlag(position).destroy(); }
    void createFlagWindow(Position position);
    void destroyFlagWindow() { m_flagWindow.destroy(); }

    /// Takes a `MinimapPin` to show from the zoom `maxZoom` on, while such widgets are visible.
    void addAlternativeWidget(const Widget& pin, Position position, int maxZoom = 0);
    void setAlternativeWidgetsVisible(bool visible) { m_widget["alternatives"].setVisible(visible); }

    /// The marks and both zooms, in the settings.
    void load();
    void save() const;

private:
    double tileSize() const { return m_view.get("tileSize").toDouble(); }
    void wireButtons();
    void wireMouse();
    void createFlag(const MapFlag& flag);
    /// The left button walks there, and the right one offers `option`.
    bool onRelease(const MouseEvent& event, Position position, const QString& option, Action action);
    void walkTo(Position position);

    Module& m_module;
    Widget m_widget;
    Widget m_view;
    Widget m_flagWindow;
    bool m_fullMapView = false;
    int m_zoomMinimap = 0;
    int m_zoomFullmap = 0;
    std::optional<Position> m_dragCameraReference;
    Scope m_scope;
};

} // namespace velmo
