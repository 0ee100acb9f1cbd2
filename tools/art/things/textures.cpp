/*
 * Paints square textures that repeat, one image for each phase of an animation. drawTexture finds
 * the drawing function by name and hands it a Canvas with the painter, the colour, the time and
 * the dice. The functions fill or mottle the ground first and then lay marks over it through
 * scatter and bond, which leave the wrapping around edges to stamp. Each phase starts with the
 * same dice, so its marks fall in the same places and only what depends on the time moves.
 */
#include "tools/art/things/textures.h"

#include "engine/world/asset_format.h"
#include "tools/art/entry.h"
#include "tools/art/paint.h"
#include "tools/art/things/design.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace velmo::art {

namespace {

// The brick and tile sizes used below must divide this evenly, or the pattern breaks at the edge.
constexpr int Side = TextureTiles * assets::TilePixels;

struct Canvas {
    QPainter& painter;
    QColor color;
    /// How far the animation has come, from 0 to 1.
    double time;
    // The seed is fixed, so a texture comes out the same in every run and its phases agree on
    // where the marks lie.
    Dice dice{7};

    void pen(const QColor& ink, double width)
    {
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    }

    void brush(const QBrush& fill)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
    }

    /// The colour, a little lighter or darker.
    QColor varied(double chance, double range) const
    {
        // A chance of .5 keeps the colour, and the ends change it by half the range. With a range
        // of .2, a chance of .1 shades by .08 and one of .9 lights by .08.
        return chance < .5 ? shaded(color, (.5 - chance) * range) : lit(color, (chance - .5) * range);
    }

    /// Draws around the origin at `place`, and again wherever that wraps around an edge.
    template<typename Draw>
    void stamp(QPointF place, Draw draw)
    {
        // Four copies are drawn, the others one side further towards the opposite edge. A mark at
        // x = 2 comes again at Side + 2, which shows the part cut off on the left. Marks must not
        // reach further than half a side from their place, as no copy covers that. `draw` runs for
        // each copy, so it must not roll the dice itself, or the two halves of a mark would
        // differ.
        for (const double dx : {0, place.x() < Side / 2 ? Side : -Side}) {
            for (const double dy : {0, place.y() < Side / 2 ? Side : -Side}) {
                painter.setTransform(QTransform::fromTranslate(place.x() + dx, place.y() + dy));
                draw();
            }
        }
        // Fills of the whole canvas count on plain coordinates afterwards.
        painter.resetTransform();
    }

    /// Calls `draw(chance)` once somewhere in each cell of a grid, so that nothing clumps.
    template<typename Draw>
    void scatter(int cells, Draw draw)
    {
        // With 5 cells to a side, cell 7 is column 2 of row 1, and its mark falls anywhere within
        // that cell.
        for (int cell = 0; cell < cells * cells; ++cell) {
            const double x = cell % cells + dice.between(0, 1);
            const double y = cell / cells + dice.between(0, 1);
            const double chance = dice.between(0, 1);
            stamp(QPointF(x, y) * Side / cells, [&] { draw(chance); });
        }
    }

    /// Calls `draw(box, chance)` for each brick of a bond whose rows are shifted by half a brick.
    template<typename Draw>
    void bond(int width, int height, Draw draw)
    {
        // The number of rows has to be even, so that the bottom row is shifted against the top one
        // where the texture repeats.
        for (int y = Side - height; y >= 0; y -= height) {
            // Odd rows start half a brick in: for bricks of 32 by 16, the row at y = 48 is row 3
            // and starts at 16. Its last brick crosses the right edge, and stamp brings the rest
            // in on the left.
            for (int x = y / height % 2 * width / 2; x < Side; x += width) {
                const double chance = dice.between(0, 1);
                stamp(QPointF(x, y), [&] { draw(QRectF(0, 0, width, height), chance); });
            }
        }
    }

    void mottle(double range)
    {
        scatter(5, [&](double chance) {
            QRadialGradient glow({}, 44);
            // Both stops have the same colour and differ only in opacity, so the glow fades out
            // without a rim.
            glow.setStops({{0, faded(varied(chance, range), .8)}, {1, faded(varied(chance, range), 0)}});
            brush(glow);
            painter.drawEllipse(QPointF(), 44, 44);
        });
    }

    void slab(const QRectF& box, const QColor& fill, double radius)
    {
        brush(lit(fill, .22));
        painter.drawRoundedRect(box, radius, radius);
        brush(fill);
        // The fill leaves 1 pixel free on the left and 2 at the top, where the lighter shape below
        // shows as a bevel.
        painter.drawRoundedRect(box.adjusted(1, 2, 0, 0), radius, radius);
    }
};

void grass(Canvas& canvas)
{
    canvas.mottle(.22);
    canvas.scatter(13, [&](double chance) {
        canvas.pen(QColor(mix(canvas.color.rgb(), chance < .55 ? 0x1f6b3a : 0xe4f58c, .3)), 1.8);
        // The one chance serves twice: it picks the colour above, and its remainder varies the
        // height. A chance of .5 gives 20 mod 3 = 2, so a height of 6.
        const double height = 4 + std::fmod(chance * 40, 3);
        canvas.painter.drawLines(
            {QLineF(-2, 0, -4, 1 - height), QLineF(1, 0, 1, -height - 1), QLineF(4, 0, 6, 1 - height)});
    });
    canvas.scatter(3, [&](double chance) {
        canvas.brush(faded(QColor(chance < .5 ? 0xfffbe0 : 0xffe880), .8));
        canvas.painter.drawEllipse(QPointF(), 1.7, 1.7);
    });
}

void soil(Canvas& canvas)
{
    canvas.mottle(.18);
    canvas.scatter(20, [&](double chance) {
        canvas.brush(canvas.varied(chance, .36));
        canvas.painter.drawEllipse(QPointF(), 1.9, 1.2);
    });
    canvas.scatter(5, [&](double chance) {
        const double radius = 2 + chance * 2.5;
        // The dark ellipse goes first and a little down to the right, so that it shows as the
        // pebble's shadow.
        canvas.brush(shaded(canvas.color, .22));
        canvas.painter.drawEllipse(QPointF(.6, 1.4), radius, radius * .7);
        canvas.brush(lit(canvas.color, .22));
        canvas.painter.drawEllipse(QPointF(), radius, radius * .7);
    });
}

// Two shallow arcs that meet at the origin. The control points lie 4 below the ends, so the curve
// sags by 2.
QPainterPath ripple(double length)
{
    QPainterPath path({-length, 0});
    path.quadTo(-length / 2, 4, 0, 0);
    path.quadTo(length / 2, 4, length, 0);
    return path;
}

void sand(Canvas& canvas)
{
    canvas.mottle(.12);
    canvas.scatter(6, [&](double chance) {
        // Six ripples in ten or so are shaded by (.5 - .3) * .5 = .1, the others lit by .25.
        canvas.pen(canvas.varied(chance < .6 ? .3 : 1, .5), 1.6);
        canvas.painter.drawPath(ripple(6 + chance * 6));
    });
    canvas.scatter(18,
                   [&](double chance) { canvas.painter.fillRect(QRectF(0, 0, 1.6, 1.6), canvas.varied(chance, .4)); });
}

void water(Canvas& canvas)
{
    canvas.mottle(.18);
    canvas.scatter(7, [&](double chance) {
        // The time adds one full turn over all phases, so the last leads back to the first. The
        // chance gives each wave a start of its own.
        const double angle = 2 * std::numbers::pi * (canvas.time + chance * 5);
        const QPainterPath wave = ripple(7 + chance * 6).translated(3 * std::cos(angle), 0);
        canvas.pen(shaded(canvas.color, .1), 3);
        canvas.painter.drawPath(wave.translated(0, 3));
        // The opacity swings between .05 and .85, so a crest nearly vanishes but is never fully
        // opaque.
        canvas.pen(faded(lit(canvas.color, .7), .45 + .4 * std::sin(angle)), 2);
        canvas.painter.drawPath(wave);
    });
}

// The ground is the mortar: stones shrink by .8 on each side, which leaves joints 1.6 wide. A
// larger `joint` makes them darker.
void masonry(Canvas& canvas, QSize stone, double joint, double radius)
{
    canvas.painter.fillRect(0, 0, Side, Side, shaded(canvas.color, joint));
    canvas.bond(stone.width(), stone.height(), [&](const QRectF& box, double chance) {
        canvas.slab(box.adjusted(.8, .8, -.8, -.8), canvas.varied(chance, .15), radius);
    });
}

void planks(Canvas& canvas)
{
    masonry(canvas, {128, 16}, .35, 1);
    canvas.scatter(9, [&](double chance) {
        canvas.pen(faded(shaded(canvas.color, .4), .22), 1);
        canvas.painter.drawLine(QLineF(0, 0, 8 + chance * 20, 0));
    });
}

void tiles(Canvas& canvas)
{
    constexpr int Tile = 32;
    canvas.painter.fillRect(0, 0, Side, Side, shaded(canvas.color, .18));
    for (int y = 0; y < Side; y += Tile) {
        // Tiles alternate like a chessboard: the one at (32, 0) is odd and shaded by .06, the one
        // at (0, 0) is lit by .25. None crosses an edge, so they need no stamp.
        for (int x = 0; x < Side; x += Tile)
            canvas.slab({x + .6, y + .6, Tile - 1.2, Tile - 1.2}, canvas.varied((x + y) / Tile % 2 ? .38 : 1, .5), 2);
    }
}

void shingles(Canvas& canvas)
{
    canvas.painter.fillRect(0, 0, Side, Side, shaded(canvas.color, .45));
    canvas.bond(16, 16, [&](const QRectF& box, double chance) {
        const QColor color = canvas.varied(chance, .16);
        QLinearGradient slope(0, 0, 0, box.height());
        slope.setStops({{0, shaded(color, .25)}, {.45, color}, {1, lit(color, .16)}});
        QPainterPath shingle;
        // The shape begins 8 above its box, more than the corner radius of 6, so the clip cuts off
        // the rounded top and only the lower corners look round.
        shingle.addRoundedRect(box.adjusted(.4, -8, -.4, -.6), 6, 6);
        canvas.painter.setClipRect(box);
        canvas.painter.fillPath(shingle, slope);
        // The clip would otherwise still hold for the next copy's surroundings and for later
        // marks.
        canvas.painter.setClipping(false);
    });
}

void crags(Canvas& canvas)
{
    canvas.painter.fillRect(0, 0, Side, Side, shaded(canvas.color, .45));
    // First 81 large faces and then 49 over them, so that little of the dark ground is left.
    for (const int cells : {9, 7}) {
        canvas.scatter(cells, [&](double chance) {
            const double size = 14 + chance * 8;
            // A second number from the same chance, from -.5 to .5: a chance of .3 gives 11.1, and
            // so .1 - .5 = -.4.
            const double lean = std::fmod(chance * 37, 1) - .5;
            const QPolygonF face({{-size, size * .5},
                                  {-size * .8, -size * .4},
                                  {size * lean, -size * .8},
                                  {size * .9, -size * .3},
                                  {size, size * .5},
                                  {-size * lean, size * .8}});
            // The pen comes before the fill, because pen() clears the brush.
            canvas.pen(shaded(canvas.color, .55), 2);
            canvas.painter.setBrush(shaded(canvas.color, .25 - chance * .2));
            canvas.painter.drawPolygon(face);
            canvas.brush(lit(canvas.color, chance * .18));
            // The same face, flatter and moved up, becomes the lit top. brush() has cleared the
            // pen, so it has no outline.
            canvas.painter.drawPolygon(QTransform(.76, 0, 0, .55, -1, -size * .27).map(face));
        });
    }
}

struct Texture {
    void (*draw)(Canvas&);
    int phases = 1;
};

const std::map<QString, Texture> Textures{
    {"grass", {grass}},
    {"soil", {soil}},
    {"sand", {sand}},
    {"water", {water, 6}},
    {"paving", {[](Canvas& canvas) {
         masonry(canvas, {32, 32}, .2, 6);
     }}},
    {"planks", {planks}},
    {"tiles", {tiles}},
    {"shingles", {shingles}},
    {"crags", {crags}},
};

} // namespace

std::vector<QImage> drawTexture(const QString& name, const QColor& color)
{
    const Texture texture = lookUp(Textures, name, "texture");
    std::vector<QImage> images;
    for (int phase = 0; phase < texture.phases; ++phase) {
        // The reference holds only until the next image is added. The painter on it ends with this
        // round of the loop, before that.
        QImage& image = images.emplace_back(Side, Side, QImage::Format_ARGB32_Premultiplied);
        image.fill(color);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Six phases have the times 0, 1/6 and so on to 5/6. The time 1 is left out, since it
        // would repeat the first picture.
        Canvas canvas{painter, color, double(phase) / texture.phases};
        texture.draw(canvas);
    }
    return images;
}

} // namespace velmo::art
