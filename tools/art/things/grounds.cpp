/*
 * Cuts ground textures into tiles and makes the fringes that soften the edge between two grounds.
 * `designGround` renders the texture's phases once and copies a tile out of them for each frame.
 * `designBorders` makes twelve more things from three shapes, each turned to four sides, and fills
 * them with the same texture. A shape must cross the tile's edge at `Depth`, or neighbouring
 * borders would not join.
 */
#include "tools/art/things/grounds.h"

#include "engine/world/asset_format.h"
#include "tools/art/paint.h"
#include "tools/art/things/textures.h"

#include <QPainter>
#include <QPainterPath>

namespace velmo::art {

namespace {

constexpr int Tile = assets::TilePixels;
/// How far a border reaches into its tile where it meets the next one.
constexpr double Depth = 9;

QImage tileOf(const QImage& texture, Frame frame)
{
    return texture.copy(frame.x * Tile, frame.y * Tile, Tile, Tile);
}

// The three shapes lie at the north side and the northwest corner, and reach beyond the tile so that only their
// free edge is outlined.
constexpr double Beyond = 12;

QPainterPath sideShape(Dice& dice)
{
    QPainterPath path({-Beyond, -Beyond});
    path.lineTo(-Beyond, Depth);
    path.lineTo(0, Depth);
    // Four arcs of 16 pixels, each back at `Depth` where it ends. A curve goes only half as far as
    // its control point, so the edge wavers between 8 and 12.5.
    for (double x = 0; x < Tile; x += Tile / 4)
        path.quadTo(x + Tile / 8, Depth + dice.between(-2, 7), x + Tile / 4, Depth);
    path.lineTo(Tile + Beyond, Depth);
    path.lineTo(Tile + Beyond, -Beyond);
    return path;
}

QPainterPath innerShape(Dice& dice)
{
    // The bend fills the corner between a north and a west border, and meets both at `Depth`.
    const double bulge = Depth + dice.between(3, 7);
    QPainterPath path({-Beyond, -Beyond});
    path.lineTo(Tile + Beyond, -Beyond);
    path.lineTo(Tile + Beyond, Depth);
    path.lineTo(Tile, Depth);
    path.cubicTo(22, bulge, bulge, 22, Depth, Tile);
    path.lineTo(Depth, Tile + Beyond);
    path.lineTo(-Beyond, Tile + Beyond);
    return path;
}

QPainterPath outerShape(Dice&)
{
    QPainterPath path;
    // Only the lower right corner of this rectangle lies in the tile: a quarter circle of radius 9
    // around the tile's own corner, from (9, 0) to (0, 9). It needs no dice, but takes them to fit
    // `Kind::shape`.
    path.addRoundedRect(QRectF(QPointF(-2 * Beyond, -2 * Beyond), QPointF(Depth, Depth)), Depth, Depth);
    return path;
}

QImage drawBorder(const QImage& tile, const QColor& color, const QPainterPath& shape)
{
    QImage image = blankImage(tile.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both strokes are centred on the edge and the fill then covers their inner halves, so it has
    // to come last. What stays outside is 4.5 pixels of soft shadow and 1.5 of outline.
    painter.strokePath(shape, QPen(faded(shaded(color, .8), .13), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(shape, QPen(shaded(color, .28), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, tile);
    painter.end();
    return image;
}

} // namespace

Design designGround(ThingType type, const Entry& entry)
{
    const QColor color = entry.color("color", Qt::gray);
    const std::vector<QImage> phases = drawTexture(entry.text("texture"), color);
    type.patternsX = type.patternsY = TextureTiles;
    type.phases = int(phases.size());
    type.phaseDuration = std::chrono::milliseconds(entry.bounded("animated", 300, 1, 60000));
    // Replaces what the item's general properties set: a ground without the key "minimap" shows
    // its own colour there.
    type.minimapColor = entry.color("minimap", color).rgb();
    type.attributes.set(size_t(ThingAttr::MinimapColor));
    return {type, [phases](Frame frame, double) { return tileOf(phases[size_t(frame.phase)], frame); }};
}

std::vector<Design> designBorders(const ThingType& ground, const Entry& entry)
{
    if (!entry.has("borders"))
        return {};
    struct Kind {
        const char* name;
        QPainterPath (*shape)(Dice&);
        std::array<const char*, 4> places;
    };
    constexpr std::array Corners{"northwest", "northeast", "southeast", "southwest"};
    const Kind kinds[]{{" border ", sideShape, {"north", "east", "south", "west"}},
                       {" border ", innerShape, Corners},
                       {" corner ", outerShape, Corners}};
    const QColor color = entry.color("color", Qt::gray);
    // Borders use the first phase only, so they stay still even on an animated ground.
    const QImage texture = drawTexture(entry.text("texture"), color).front();

    std::vector<Design> borders;
    // The key gives the first of twelve ids in a row. With 100, the sides get 100 to 103, the
    // inner corners 104 to 107 and the outer ones 108 to 111. The limit of 65500 leaves room for
    // them below 65535.
    ThingType type{.category = ground.category, .id = entry.bounded("borders", 0, 1, 65500)};
    type.patternsX = type.patternsY = TextureTiles;
    type.attributes.set(size_t(ThingAttr::GroundBorder)).set(size_t(ThingAttr::NotMoveable));
    for (const Kind& kind : kinds) {
        for (size_t quarter = 0; quarter < kind.places.size(); ++quarter, ++type.id) {
            type.name = ground.name + kind.name + kind.places[quarter];
            // Read from the last call up: the tile's middle moves to the origin, the shape turns
            // clockwise, and the middle moves back. One quarter takes north to east, and northwest
            // to northeast.
            const QTransform turn = QTransform()
                                        .translate(Tile / 2, Tile / 2)
                                        .rotate(90. * double(quarter))
                                        .translate(-Tile / 2, -Tile / 2);
            borders.push_back({type, [=, shape = kind.shape](Frame frame, double) {
                                   // Seeding by the pattern's place gives the same edge whenever a
                                   // frame is drawn again. Only the shape is turned; the texture
                                   // keeps its direction and lines up with the ground's.
                                   Dice dice(quint32(frame.x * TextureTiles + frame.y));
                                   return drawBorder(tileOf(texture, frame), color, turn.map(shape(dice)));
                               }});
        }
    }
    return borders;
}

} // namespace velmo::art
