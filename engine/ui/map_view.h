#pragma once

#include "engine/render/pictures.h"
#include "engine/render/scene_builder.h"

#include <QQuickItem>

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

        Scene scene();
    };

    explicit MapView(QQuickItem* parent = nullptr);

    /// Null until it is in a window.
    State* state() const { return m_state.get(); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    bool isLive() const;
    void resizeMap();
    void requestFrame();
    void scheduleFrame();

    std::shared_ptr<State> m_state;
    std::chrono::duration<double, std::milli> m_nextFrame{0};
    Timer m_timer;
    Subscription m_started;
    Subscription m_ended;
};

} // namespace velmo
