/*
 * Builds the parts, solids and facets that a camera later draws. Each shape first gets a part
 * through addPart(), and its pieces refer to that part by index, which stays valid while the
 * vector grows.
 */
#include "tools/art/figures/clay.h"

#include <QtMath>

namespace velmo::art {

Paint glowing(QRgb color)
{
    Paint paint(color);
    paint.glows = true;
    return paint;
}

// The angles apply to the unit sphere before the radii stretch it. With radii {10, 5, 8}, at(0,
// 30) lies 2.5 above the centre and about 6.9 in front.
Vec Ellipsoid::at(float turn, float rise, float reach) const
{
    const float around = qDegreesToRadians(turn);
    const float up = qDegreesToRadians(rise);
    return center + radii * reach * Vec(std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up));
}

int Clay::addPart(const Paint& paint)
{
    parts.push_back({paint, addon});
    return int(parts.size()) - 1;
}

int Clay::ball(const Ellipsoid& shape, const Paint& paint)
{
    solids.push_back({shape, addPart(paint)});
    return solids.back().part;
}

int Clay::ball(Vec center, float radius, const Paint& paint)
{
    return ball({center, {radius, radius, radius}}, paint);
}

// `points` must not be empty. The limb touches its first and last points, while those between
// merely pull it towards them.
int Clay::limb(const std::vector<Vec>& points, float first, float last, const Paint& paint)
{
    const int part = addPart(paint);
    // The points steer a Bézier curve, along which the balls lie close enough to look smooth.
    auto pointAt = [&points, rest = points](float share) mutable {
        // The blending below overwrites the points, so each call starts from a fresh copy.
        rest = points;
        for (size_t count = rest.size() - 1; count > 0; --count) {
            for (size_t index = 0; index < count; ++index)
                rest[index] += (rest[index + 1] - rest[index]) * share;
        }
        return rest.front();
    };
    // Starts above zero so that coinciding points do not cause a division by zero.
    float length = .1f;
    for (size_t index = 1; index < points.size(); ++index)
        length += points[index].distanceToPoint(points[index - 1]);
    for (float share = 0;;) {
        const float radius = std::lerp(first, last, share);
        solids.push_back({{pointAt(share), {radius, radius, radius}}, part});
        if (share == 1)
            return part;
        // Steps by half a radius, and the clamp makes the last share exactly 1, which ends the
        // loop. Radius 3 over a length of 10 gives eight balls.
        share = std::min(1.f, share + std::max(radius * .5f, .5f) / length);
    }
}

// Makes two facets fewer than there are corners; with under three, the part stays empty.
int Clay::sheet(const std::vector<Vec>& corners, const Paint& paint)
{
    const int part = addPart(paint);
    for (size_t index = 2; index < corners.size(); ++index)
        facets.push_back({{corners[0], corners[index - 1], corners[index]}, part});
    return part;
}

void Clay::patch(int part, const Ellipsoid& region, const Paint& paint)
{
    parts[size_t(part)].patches.push_back({region, paint});
}

void Clay::spot(int part, Vec center, float radius, const Paint& paint)
{
    patch(part, {center, {radius, radius, radius}}, paint);
}

} // namespace velmo::art
