#pragma once

#include "engine/render/pictures.h"
#include "engine/render/scene_builder.h"

#include <QQuickItem>

#include <atomic>
#include <map>

namespace velmo {

class Ui;

/// The item behind `MapWidget`. It draws straight into the window, between what lies under and over it.
class MapView : public QQuickItem {
    Q_OBJECT

public:
    /// What the view has once it is in a window.
    struct State {
        explicit State(Ui& ui);

        Ui& ui;
        MapGeometry geometry;
        MapOptions options;
        Pictures pictures;
        Event<MapGeometry> frame;
        Millis frameTime{0};
        /// What modules draw over the world, by layer; the rectangles are in device pixels.
        std::map<QString, std::vector<std::pair<Picture, QRect>>> stickers;
        /// What the last scene drawn said of itself; written where it is drawn.
        std::atomic<Millis::rep> nextChange{Millis::max().count()};

        /// `worldMade` may draw the world in parts while the rest is made.
        Scene scene(WorldMade worldMade = {});
    };

    explicit MapView(QQuickItem* parent = nullptr);

    /// Null until it is in a window.
    State* state() const { return m_state.get(); }

    /// Draws the map again soon, but no sooner than the frame rate allows.
    void requestFrame();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    bool isLive() const;
    void resizeMap();
    void drawNow();
    /// After a frame: asks for the next one when the scene will change by itself.
    void scheduleFrame();
    std::chrono::duration<double, std::milli> framePeriod() const;

    std::shared_ptr<State> m_state;
    std::chrono::duration<double, std::milli> m_nextFrame{0};
    Timer m_timer;
    bool m_pending = false;
    Subscription m_started;
    Subscription m_ended;
    Subscription m_changed;
    Subscription m_effectAttached;
    Subscription m_effectDetached;
    Subscription m_thingsReloaded;
    QMetaObject::Connection m_swapped;
};

} // namespace velmo
