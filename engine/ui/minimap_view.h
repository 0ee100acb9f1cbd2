#pragma once

#include "engine/core/subscription.h"

#include <QPolygon>
#include <QQuickPaintedItem>

namespace velmo {

class Minimap;

/// Paints the explored map and a dotted route, on any backend. The tile `center` lies in its middle.
class MinimapView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QPoint center MEMBER m_center NOTIFY cameraChanged)
    Q_PROPERTY(int floor MEMBER m_floor NOTIFY cameraChanged)
    /// In pixels.
    Q_PROPERTY(qreal tileSize MEMBER m_tileSize NOTIFY cameraChanged)
    /// The tiles that get a dot, while the view is on their floor.
    Q_PROPERTY(QPolygon dots MEMBER m_dots NOTIFY dotsChanged)
    Q_PROPERTY(int dotsFloor MEMBER m_dotsFloor NOTIFY dotsChanged)
    Q_PROPERTY(QColor dotsColor MEMBER m_dotsColor NOTIFY dotsChanged)

public:
    explicit MinimapView(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void cameraChanged();
    void dotsChanged();

private:
    /// From tiles to the view's pixels.
    QTransform projection() const;
    void paintBackdrop(QPainter& painter, const Minimap& minimap) const;
    void paintTiles(QPainter& painter, const Minimap& minimap) const;
    void paintDots(QPainter& painter) const;

    QPoint m_center;
    int m_floor = 0;
    qreal m_tileSize = 1;
    QPolygon m_dots;
    int m_dotsFloor = 0;
    QColor m_dotsColor;
    Subscription m_mapChanged;
};

} // namespace velmo
