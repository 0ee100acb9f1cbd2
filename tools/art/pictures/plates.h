#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace velmo::art {

/// The glossy rounded ground of an icon.
void drawPlate(QPainter& painter, const QRectF& box, double radius, const QColor& color);

} // namespace velmo::art
