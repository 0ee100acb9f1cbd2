/*
 * Draws magic effects and missiles by code, from a glyph or a drawing and a colour. Each design
 * function reads its entry and prepares one small image up front, then returns a function that
 * places copies of it for the frame asked for. An effect moves six particles along a named path
 * over eight phases; a missile has no phases of its own but one pattern for each of eight
 * directions. Both draw at tile size and ignore the zoom.
 */
#include "tools/art/things/effects.h"

#include "engine/world/asset_format.h"
#include "tools/art/paint.h"
#include "tools/art/things/drawing.h"

#include <QPainter>

#include <numbers>

namespace velmo::art {

namespace {

constexpr int Tile = assets::TilePixels;
constexpr int Phases = 8;
constexpr int Particles = 6;

/// Where a particle is, from the tile's middle. `share` tells the particles apart; both run from 0 to 1.
using Motion = QPointF (*)(double time, double share);

QPointF around(double turns, double radius)
{
    // Since y grows downwards, turns count clockwise on the screen, starting from the right.
    return QPointF(std::cos(turns * 2 * std::numbers::pi), std::sin(turns * 2 * std::numbers::pi)) * radius;
}

QPointF rise(double time, double share)
{
    // The `fmod` staggers the heights: for six particles it lifts them by 0, 16, 8, 0, 16 and 8
    // pixels, so they don't climb in one row.
    return {share * 50 - 21, 25 - 30 * time - 24 * std::fmod(share * 4, 1)};
}

/// Round a creature's feet. Particles come in two sizes, so a third of a turn ends as it began.
QPointF orbit(double time, double share)
{
    // Halving y flattens the circle to an ellipse seen at a slant, from .5 to 25.5 below the
    // middle.
    const QPointF place = around(share + time / 3, 25);
    return {place.x(), 13 + place.y() / 2};
}

// The root makes a burst start fast and slow down; the square makes `gather` start slowly and rush
// in, from radius 25 to 5. `fall` is `rise` played backwards.
const std::map<QString, Motion> Motions{
    {"burst", [](double time, double share) { return around(share + .05, 25 * std::sqrt(time)); }},
    {"swirl", [](double time, double share) { return around(share + time * .6, 15 + 9 * time); }},
    {"gather", [](double time, double share) { return around(share - time * .3, 25 - 20 * time * time); }},
    {"rise", rise},
    {"fall", [](double time, double share) { return rise(1 - time, share); }},
    {"orbit", orbit},
};

void drawFlash(QPainter& painter, const QColor& color, double time)
{
    // Grows to 31 at most, just inside the 32 pixels between the tile's middle and its edge.
    const double radius = 14 + 17 * time;
    QRadialGradient flash({}, radius);
    flash.setStops({{0, faded(lit(color, .8), 1 - time)}, {.75, faded(color, .6 * (1 - time))}, {1, faded(color, 0)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(flash);
    painter.drawEllipse(QPointF(), radius, radius);
}

/// Draws the image around the origin, `side` pixels wide.
void drawCentered(QPainter& painter, const QImage& image, QPointF center, double side)
{
    const int pixels = qRound(side);
    painter.drawImage(center - QPointF(side, side) / 2,
                      image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

template<typename Draw>
QImage aroundMiddle(Draw draw)
{
    QImage image = blankImage({Tile, Tile});
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(Tile / 2, Tile / 2);
    draw(painter);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace

Design designEffect(ThingType type, const Entry& entry, Workspace& workspace)
{
    entry.allowOnly("id glyph color motion light");
    const Motion motion = lookUp(Motions, entry.text("motion", "burst"), "motion");
    const QColor color = entry.color("color", Qt::white);
    const QByteArray glyph = workspace.readGlyph(entry.text("glyph"));
    // The glyph spans 54 of the 64 pixels, which leaves 5 on each side for the outline of 3.5.
    const QImage flat = aroundMiddle([&](QPainter& painter) {
        drawSvg(painter, glyph, {-27, -27, 54, 54}, lit(color, .25));
    });
    const QImage particle = outlined(flat, shaded(color, .45), 3.5);
    type.phases = Phases;
    type.phaseDuration = std::chrono::milliseconds(70);
    type.light = {quint8(entry.bounded("light", 0, 0, 16)), color.rgb()};
    type.attributes.set(size_t(ThingAttr::Light), entry.has("light"));
    return {type, [=](Frame frame, double) {
                // Phases are sampled at their middles, from .0625 to .9375. The step from the last
                // phase back to the first is then as long as the others, which `orbit` needs to
                // loop smoothly.
                const double time = (frame.phase + .5) / Phases;
                const double swell = std::sin(time * std::numbers::pi);
                return aroundMiddle([&](QPainter& painter) {
                    // An orbit goes on without a beginning or an end, so it gets no flash, no
                    // fading and no glyph in the middle. Sizes alternate between 14 and 10.
                    if (motion == orbit) {
                        for (int index = 0; index < Particles; ++index)
                            drawCentered(painter, particle, orbit(time, double(index) / Particles),
                                         index % 2 ? 10 : 14);
                        return;
                    }
                    drawFlash(painter, color, time);
                    // Particles stay opaque for two thirds of the time, then fade; the last phase
                    // has 3 * .0625 = .19 left.
                    painter.setOpacity(std::min(1.0, 3 * (1 - time)));
                    for (int index = 0; index < Particles; ++index)
                        drawCentered(painter, particle, motion(time, double(index) / Particles),
                                     8 + swell * (index % 2 ? 7 : 11));
                    // The large glyph in the middle goes sooner: it is opaque until .4 and gone by
                    // .74, while it grows.
                    painter.setOpacity(std::clamp(2.2 - 3 * time, 0.0, 1.0));
                    drawCentered(painter, particle, {}, 20 + 26 * time);
                });
            }};
}

Design designMissile(ThingType type, const Entry& entry, Workspace& workspace, const QDir& folder)
{
    entry.allowOnly("id drawing svg glyph color");
    // Clockwise from north, in the order of `Direction`.
    static constexpr std::array Angles{0, 90, 180, 270, 45, 135, 225, 315};
    const QImage body = Drawing(entry, workspace, folder).draw(0, 1);
    const QColor color = lit(entry.color("color", Qt::white), .4);
    type.patternsX = Angles.size();
    return {type, [=](Frame frame, double) {
                return aroundMiddle([&](QPainter& painter) {
                    // The trail is laid out for a missile flying north, so it runs down from the
                    // middle, and is then rotated. Restoring the painter afterwards keeps the body
                    // upright in all directions.
                    QLinearGradient trail(0, 0, 0, 30);
                    trail.setStops({{0, faded(color, .9)}, {1, faded(color, 0)}});
                    painter.save();
                    painter.rotate(Angles[size_t(frame.x)]);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(trail);
                    painter.drawPolygon(QPolygonF({{-11, 0}, {11, 0}, {3, 31}, {-3, 31}}));
                    painter.restore();
                    drawCentered(painter, body, {}, 38);
                });
            }};
}

} // namespace velmo::art
