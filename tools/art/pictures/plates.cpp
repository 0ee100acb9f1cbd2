/*
 * Lays three rounded rectangles over each other, each inset by one more line, which leaves a dark
 * rim, a bright bevel and a glossy face visible.
 */
#include "tools/art/pictures/plates.h"

#include "tools/art/paint.h"

#include <QPainter>

namespace velmo::art {

namespace {

QLinearGradient downwards(const QRectF& box, const QGradientStops& stops)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

} // namespace

void drawPlate(QPainter& painter, const QRectF& box, double radius, const QColor& color)
{
    // A box of 64 gives lines of 2; one of 16 would give .5 and is raised to .8.
    const double line = std::clamp(std::min(box.width(), box.height()) / 32, .8, 3.0);
    const auto fill = [&](double inset, const QBrush& brush) {
        // Shrinking the radius with the inset keeps the corners concentric.
        const double corner = std::max(radius - inset, 0.0);
        painter.setBrush(brush);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), corner, corner);
    };
    painter.setPen(Qt::NoPen);
    fill(0, shaded(color, .7));
    fill(line, downwards(box, {{0, lit(color, .55)}, {.5, color}, {1, shaded(color, .45)}}));
    // The close stops at .48 and .52 make the edge of the gloss.
    fill(line * 2,
         downwards(
             box,
             {{0, lit(color, .16)}, {.48, shaded(color, .05)}, {.52, shaded(color, .11)}, {1, shaded(color, .32)}}));
}

} // namespace velmo::art
