/*
 * Builds scenery out of clay balls, limbs and sheets and has a camera picture it. designScenery
 * picks a builder from a table by name, and the closure it returns runs that builder on fresh clay
 * for each picture. The builders take their irregularities from dice seeded by the frame's
 * pattern, so a pattern looks the same at any zoom and in any run, and one more roll changes all
 * that follow it.
 */
#include "tools/art/things/scenery.h"

#include "tools/art/figures/camera.h"
#include "tools/art/paint.h"

namespace velmo::art {

namespace {

constexpr QRgb Bark = 0x8a5a38;

// Without a fruit colour, foliage leaves the crown bare of fruit.
struct Colors {
    QRgb main;
    std::optional<QRgb> fruit;
};

/// Covers a shape with tufts of leaves, lighter towards the top.
void foliage(Clay& clay, const Ellipsoid& crown, float tuft, const Colors& colors, Dice& dice)
{
    clay.ball(crown, shaded(colors.main, .3));
    for (const float rise : {-25.f, 5.f, 35.f, 68.f}) {
        const int count = rise > 60 ? 4 : 10;
        for (int index = 0; index < count; ++index) {
            // A tuft strays by at most .6 of a step. In a ring of ten, 36 degrees apart,
            // neighbours stay at least 14.4 degrees apart and keep their order.
            const float turn = float((index + dice.between(0, .6)) * 360 / count);
            // The last factor runs from 0 in the lowest ring, at -25, to 1 in the top one, at 68.
            const QRgb color = mix(shaded(colors.main, .22), mix(colors.main, 0xd8f070, .3), (rise + 25) / 93);
            clay.ball(crown.at(turn, rise, .92f), tuft * float(dice.between(.85, 1.15)), color);
            if (colors.fruit && index % 2 == 0 && rise < 60)
                clay.ball(crown.at(turn, rise + 8, .95f + tuft / crown.radii.x()), 2.8f, *colors.fruit);
        }
    }
}

void trunk(Clay& clay)
{
    clay.shadow = 30;
    clay.limb({{0, 6, 0}, {0, 44, 0}}, 9, 7, Bark);
    for (const float turn : {-70.f, 10.f, 80.f})
        clay.limb({{0, 9, 0}, Ellipsoid{{}, {14, 1, 14}}.at(turn, 0)}, 6, 2.5f, Bark);
}

void tree(Clay& clay, const Colors& colors, Dice& dice)
{
    trunk(clay);
    foliage(clay, {{0, 66, 0}, {33, 28, 30}}, 14, colors, dice);
}

void pine(Clay& clay, const Colors& colors, Dice& dice)
{
    trunk(clay);
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 40 - 8.5f * float(tier);
        // The rims stand at 27, 46, 65 and 84, and a tier is 26 high, so its tip reaches 7 past
        // the next rim and no gap shows.
        const Ellipsoid rim{{0, 27 + 19.f * float(tier), 0}, {radius, 1, radius}};
        const Vec top = rim.center + Vec(0, 26, 0);
        const float start = float(dice.between(0, 30));
        for (float turn = start; turn < start + 360; turn += 30)
            clay.limb({top * .75f + rim.center * .25f, rim.at(turn, 0)}, 10 - float(tier) * 1.4f, 3,
                      lit(colors.main, tier * .05));
        clay.limb({rim.center, top}, 9, 2, lit(colors.main, tier * .05));
    }
}

void bush(Clay& clay, const Colors& colors, Dice& dice)
{
    clay.shadow = 28;
    foliage(clay, {{0, 17, 0}, {19, 14, 15}}, 8.5f, colors, dice);
}

void rock(Clay& clay, const Colors& colors, Dice& dice)
{
    clay.shadow = 27;
    // Corners turn by at most half a step, so they stay in order around the stone and its faces do
    // not cross.
    const auto stone = [&](const Ellipsoid& shape) {
        constexpr size_t Corners = 7;
        std::vector<Vec> foot;
        std::vector<Vec> top;
        for (size_t index = 0; index < Corners; ++index) {
            const float turn = float((double(index) + dice.between(0, .5)) * 360 / Corners);
            foot.push_back(shape.at(turn, 0));
            top.push_back(shape.at(turn, float(dice.between(42, 56))));
        }
        for (size_t index = 0; index < Corners; ++index) {
            const size_t next = (index + 1) % Corners;
            clay.sheet({foot[index], foot[next], top[next], top[index]}, shaded(colors.main, dice.between(0, .22)));
            // Tops are lit and sides shaded, which sets the facets apart.
            clay.sheet({shape.at(0, 90, .92f), top[index], top[next]}, lit(colors.main, dice.between(.15, .35)));
        }
    };
    stone({{-2, 0, 0}, {25, 35, 20}});
    stone({{float(dice.between(12, 19)), 0, 15}, {10, 13, 8}});
}

// The number of tiles is the edge of a square, and it also decides which camera designScenery
// takes.
struct Model {
    void (*build)(Clay&, const Colors&, Dice&);
    int tiles;
};

const std::map<QString, Model> Models{
    {"tree", {tree, 2}}, {"pine", {pine, 2}}, {"bush", {bush, 1}}, {"rock", {rock, 1}}};

} // namespace

Design designScenery(ThingType type, const Entry& entry)
{
    const Model model = lookUp(Models, entry.text("scenery"), "scenery");
    Colors colors{entry.color("color", Qt::gray).rgb()};
    if (entry.has("ink"))
        colors.fruit = entry.color("ink", {}).rgb();
    type.width = type.height = model.tiles;
    type.patternsX = 3;
    type.patternsY = 2;
    // A tree stands a little left of its tile's middle, so that its crown fits the picture.
    const Camera camera = model.tiles == 1 ? Camera{.origin = {32, 49}} : Camera{.side = 128, .origin = {80, 112}};
    return {type, [=](Frame frame, double zoom) {
                Clay clay;
                // The three by two patterns give the seeds 0, 1, 7, 8, 14 and 15, so no two share
                // their dice.
                Dice dice(quint32(frame.x * 7 + frame.y));
                model.build(clay, colors, dice);
                return camera.picture(clay, zoom);
            }};
}

} // namespace velmo::art
