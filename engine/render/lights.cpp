/*
 * Computes a small image of the light over an area: it is filled with the ambient colour, then
 * each source is blended in around its centre. A source can only raise a channel towards 255, so
 * overlapping lamps never overflow.
 */
#include "engine/render/lights.h"

#include <cmath>

namespace velmo {
namespace {

constexpr int SamplesPerTile = 3;

/// Brightens like a second lamp on the same wall: ever less, the brighter it already is.
int screened(int base, int light, float strength)
{
    // With base 100, light 128 and strength 0.5 this adds 155 * 128 * 0.5 / 255, cut to 38, and
    // gives 138.
    return base + int(float((255 - base) * light) * strength / 255);
}

void shine(QImage& map, QPointF center, Light light)
{
    // The extra half tile reaches from the lamp's centre to its own tile's edge, and keeps the
    // divisor above zero for radius 0.
    const float radius = (float(light.radius) + 0.5f) * SamplesPerTile;
    const QRectF reach(center - QPointF(radius, radius), center + QPointF(radius, radius));
    // A lamp outside the map still lights the samples it reaches; one too far away gives an empty
    // rectangle and no loop.
    const QRect lit = reach.toAlignedRect() & map.rect();
    for (int y = lit.top(); y <= lit.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(map.scanLine(y));
        const float dy = (float(y) + 0.5f - float(center.y())) / radius;
        for (int x = lit.left(); x <= lit.right(); ++x) {
            const float dx = (float(x) + 0.5f - float(center.x())) / radius;
            // Halfway out this is 1 - 0.25 = 0.75, and squared 0.5625. The clamp darkens the
            // square's corners, which lie beyond the circle.
            const float falloff = std::max(0.f, 1 - dx * dx - dy * dy);
            const float strength = falloff * falloff;
            row[x] = qRgb(screened(qRed(row[x]), qRed(light.color), strength),
                          screened(qGreen(row[x]), qGreen(light.color), strength),
                          screened(qBlue(row[x]), qBlue(light.color), strength));
        }
    }
}

} // namespace

QRgb ambientLight(Light daylight, qreal minimum)
{
    const int darkest = qRound(std::clamp(minimum, 0.0, 1.0) * 255);
    // Here `radius` acts as brightness out of 255: a channel of 200 at 128 becomes 100, which a
    // minimum of 0.5 lifts to 128.
    const auto level = [&](int channel) { return std::max(darkest, channel * daylight.radius / 255); };
    return qRgb(level(qRed(daylight.color)), level(qGreen(daylight.color)), level(qBlue(daylight.color)));
}

QImage lightMap(QRect area, int tileSize, QRgb ambient, std::span<const LightSource> sources)
{
    QImage map(area.size() / tileSize * SamplesPerTile, QImage::Format_ARGB32_Premultiplied);
    map.fill(ambient);
    // Pixels become samples: with tiles of 32 pixels, an offset of 48 lands at sample 4.5.
    for (const LightSource& source : sources)
        shine(map, QPointF(source.center - area.topLeft()) * SamplesPerTile / tileSize, source.light);
    return map;
}

} // namespace velmo
