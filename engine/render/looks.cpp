/*
 * Turns a thing's type, state and elapsed time into the frame to show, and composes outfits out of
 * several sprites. `outfitPicture` picks the type, has `dressed` stack the body and its addons,
 * each recoloured by `colored`, and joins the result with a mount. The phase functions only
 * convert times to frame indices; nothing is remembered between calls, so callers pass in the
 * time.
 */
#include "engine/render/looks.h"

#include "engine/world/things.h"

namespace velmo {
namespace {

constexpr int RiderLift = 9 * SpriteScale;

QImage colored(QImage image, const QImage& mask, const Outfit& outfit)
{
    // The loops read both images at the same coordinates, so a mask of another size leaves the
    // picture uncoloured.
    if (mask.size() != image.size())
        return image;
    const QRgb head = outfitColor(outfit.head).rgb();
    const QRgb body = outfitColor(outfit.body).rgb();
    const QRgb legs = outfitColor(outfit.legs).rgb();
    const QRgb feet = outfitColor(outfit.feet).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* marks = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Along a smoothed edge a pixel belongs partly to several areas, and partly to none.
            const int yellow = std::min(qRed(marks[x]), qGreen(marks[x]));
            // Yellow is what red and green share, and marks the head; the rest of red marks the
            // body, green the legs, blue the feet. A mark of (255, 200, 0) is 200 parts head and
            // 55 parts body.
            const int red = qRed(marks[x]) - yellow;
            const int green = qGreen(marks[x]) - yellow;
            const int blue = qBlue(marks[x]);
            const int marked = yellow + red + green + blue;
            if (marked == 0)
                continue;
            // What the marks leave of the pixel's alpha is weighed as white, which changes
            // nothing. Taking the larger value keeps that share from going negative where the
            // marks exceed the alpha.
            const int whole = std::max(marked, qAlpha(pixels[x]));
            const auto tinted = [&](int (*channel)(QRgb)) {
                const int tint = yellow * channel(head) + red * channel(body) + green * channel(legs)
                                 + blue * channel(feet) + (whole - marked) * 255;
                // A channel of 200 under a full head mark whose colour has 128 there becomes 200 *
                // 128 / 255, cut to 100. The result never exceeds the old value, so it still fits
                // the unchanged alpha.
                return channel(pixels[x]) * tint / (whole * 255);
            };
            pixels[x] = qRgba(tinted(qRed), tinted(qGreen), tinted(qBlue), qAlpha(pixels[x]));
        }
    }
    return image;
}

Picture dressed(const Things& things, const ThingType& type, const Outfit& outfit, Frame frame)
{
    constexpr int MaxAddons = 8;
    Picture result;
    for (frame.y = 0; frame.y < std::min(type.patternsY, MaxAddons + 1); ++frame.y) {
        // Row 0 is the body and is always drawn; row y needs bit y - 1. Addons 2 therefore adds
        // row 2 but not row 1.
        if (frame.y > 0 && !(outfit.addons & (1 << (frame.y - 1))))
            continue;
        Picture part = framePicture(things, type, frame);
        // Layer 1 of the same frame is the colour mask, not something to be drawn.
        if (type.layers > 1)
            part.image = colored(part.image, things.sprite(type.sprite({frame.x, frame.y, frame.phase, 1})), outfit);
        // Later rows come out on top of earlier ones.
        result = result.under(part);
    }
    return result;
}

int stackClass(int count)
{
    constexpr std::array smallestOfClass{2, 3, 4, 5, 10, 25, 50};
    // Counts the limits that `count` has reached: 1 gives 0, 2 gives 1, 5 to 9 give 4, and 50 or
    // more give 7.
    return int(std::ranges::upper_bound(smallestOfClass, count) - smallestOfClass.begin());
}

} // namespace

const ThingType& typeOrUnknown(const Things& things, ThingCategory category, int id)
{
    const ThingType& type = things.type(category, id);
    // Id 0 is passed through without the substitute, so the caller may get an invalid type for it.
    return type.isValid() || id == 0 ? type : things.type(category, QStringLiteral("unknown"));
}

const ThingType& outfitType(const Things& things, const Outfit& outfit)
{
    return outfit.type == 0 ? typeOrUnknown(things, ThingCategory::Item, outfit.itemId)
                            : typeOrUnknown(things, ThingCategory::Creature, outfit.type);
}

Picture framePicture(const Things& things, const ThingType& type, Frame frame)
{
    const QImage image = things.sprite(type.sprite(frame));
    // The sprite's bottom right corner is pinned to the tile's, moved by the displacement, so
    // larger sprites grow up and to the left. One of two tiles a side without displacement starts
    // a tile further up and left.
    const QPoint corner = (QPoint(TileSize, TileSize) - type.displacement) * SpriteScale;
    return {image, corner - QPoint(image.width(), image.height())};
}

Picture outfitPicture(const Things& things, const Outfit& outfit, Direction direction, int phase)
{
    const ThingType& type = outfitType(things, outfit);
    if (outfit.type == 0)
        return framePicture(things, type, {.phase = phase});
    const Frame frame{.x = int(facing(direction)), .phase = phase};
    if (outfit.mount == 0)
        return dressed(things, type, outfit, frame);

    // Only the mount gets the phase; the rider keeps the default one and does not step along.
    Picture rider = dressed(things, type, outfit, {.x = frame.x});
    rider.offset.ry() -= RiderLift;
    const Picture mount = framePicture(things, typeOrUnknown(things, ThingCategory::Creature, outfit.mount), frame);
    // Seen from the front, the mount's head hides the rider's legs.
    return facing(direction) == Direction::South ? rider.under(mount) : mount.under(rider);
}

int loopPhase(const ThingType& type, Millis elapsed)
{
    // With four phases of 100 ms, 950 ms is step 9 and so phase 1. The lower bound of 1 ms
    // prevents a division by zero.
    return type.phases > 1 ? int(elapsed / std::max(type.phaseDuration, 1ms) % type.phases) : 0;
}

int walkPhase(const ThingType& type, Millis elapsed)
{
    if (type.phases < 2 || type.has(ThingAttr::AnimateAlways))
        return loopPhase(type, elapsed);
    // Phase 0 is for standing, so a walk loops over the others: with three phases of 100 ms, 250
    // ms gives 1 + 2 % 2 = 1. The check above keeps this modulus from being zero.
    return 1 + int(elapsed / std::max(type.phaseDuration, 1ms) % (type.phases - 1));
}

int standingPhase(const ThingType& type, Millis now)
{
    // A creature rests at phase 0 unless it is always animated; other things loop all the time.
    return type.has(ThingAttr::AnimateAlways) || type.category != ThingCategory::Creature ? loopPhase(type, now) : 0;
}

Millis phaseLeft(const ThingType& type, Millis elapsed)
{
    if (type.phases < 2)
        return Millis::max();
    const Millis phase = std::max(type.phaseDuration, 1ms);
    // At 250 ms with phases of 100 ms, 50 ms are left. Exactly on a change it is the whole 100 ms,
    // not zero, so a caller waiting this long always moves on.
    return phase - elapsed % phase;
}

Direction facing(Direction direction)
{
    switch (direction) {
    case Direction::NorthEast:
    case Direction::SouthEast:
        // Diagonals show the sideways picture.
        return Direction::East;
    case Direction::NorthWest:
    case Direction::SouthWest:
        return Direction::West;
    case Direction::Invalid:
        return Direction::South;
    default:
        return direction;
    }
}

Frame itemFrame(const ThingType& type, int countOrSubType, Position position, Millis now)
{
    Frame frame{.phase = loopPhase(type, now)};
    if (type.has(ThingAttr::Stackable)) {
        // A type with fewer patterns shows its last one for larger stacks: a count of 7 is class
        // 4, but with four patterns x is 3.
        frame.x = std::min(stackClass(countOrSubType), type.patternsX - 1);
    } else if (type.has(ThingAttr::FluidContainer) || type.has(ThingAttr::Splash)) {
        frame.x = countOrSubType;
    } else if (position.isOnMap()) {
        // The pattern follows the tile's coordinates, which are passed on as they are, not reduced
        // to the number of patterns. An item off the map keeps the default pattern.
        frame.x = position.x;
        frame.y = position.y;
    }
    return frame;
}

} // namespace velmo
