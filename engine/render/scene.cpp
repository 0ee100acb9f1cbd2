/*
 * Appends solid quads for filled and outlined rectangles, and gives the shaders their clock.
 */
#include "engine/render/scene.h"

#include "engine/render/pictures.h"

namespace velmo {

float shaderSeconds(Millis now)
{
    return float((now % 1h).count()) / 1000;
}

void addFill(Quads& quads, QRect rect, QRgb color)
{
    if (!rect.isEmpty())
        quads.push_back({&Pictures::solid(), rect, color});
}

void addOutline(Quads& quads, QRect rect, int width, QRgb color)
{
    // Height 10 and width 2 leave 6 between the top and bottom bars. The side bars take just that
    // and leave the corners to the other two.
    const int side = rect.height() - 2 * width;
    addFill(quads, {rect.x(), rect.y(), rect.width(), width}, color);
    addFill(quads, {rect.x(), rect.y() + width + side, rect.width(), width}, color);
    addFill(quads, {rect.x(), rect.y() + width, width, side}, color);
    addFill(quads, {rect.x() + rect.width() - width, rect.y() + width, width, side}, color);
}

} // namespace velmo
