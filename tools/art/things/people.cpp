/*
 * Models people and vehicles in clay and takes their pictures from four sides, as creature
 * designs. `designPerson` looks up the names of garments or of a vehicle once; the function it
 * returns builds the whole figure anew for each frame, so calls from several threads share no
 * clay. `body` has to come first, since garments paint on the head and the torso that it puts into
 * `Person`. In the model, x runs sideways, y up and z out of the face.
 */
#include "tools/art/things/people.h"

#include "tools/art/figures/camera.h"
#include "tools/art/paint.h"

namespace velmo::art {

namespace {

constexpr QRgb Skin = 0xf8cfa6;
constexpr QRgb White = 0xf8f8f4;
constexpr QRgb Red = 0xe04848;
constexpr QRgb Dark = 0x2c2a3c;
constexpr QRgb Leather = 0xa8703c;
// The four parts that can be dyed are white underneath. A garment made of one of these paints
// shares its dye: the skirt goes with the trousers, a beard with the hair.
const Paint Hair(White, Dye::Head);
const Paint Shirt(White, Dye::Body);
const Paint Trousers(White, Dye::Legs);
const Paint Shoes(White, Dye::Feet);

constexpr Ellipsoid Head{{0, 39, 0}, {11.5f, 10.5f, 10.5f}};
constexpr Ellipsoid Torso{{0, 21.5f, 0}, {8.2f, 9, 6.2f}};

// Indexed by `Frame::x` in the order of `Facing`, so north shows the back. Stopping at 78 degrees
// instead of 90 keeps a little of the front in view from the side.
constexpr std::array<float, 4> Turns{180, 78, 0, -78};
/// Standing, then one whole stride.
constexpr std::array<float, 5> Steps{0, 1, 0, -1, 0};

// `head` and `torso` are the numbers that `ball` returned for those parts; `patch` and `spot` need
// them to know what to paint on.
struct Person {
    Clay clay;
    int head = 0;
    int torso = 0;
};

Person body(float step)
{
    Person person;
    Clay& clay = person.clay;
    clay.shadow = 14;
    person.torso = clay.ball(Torso, Shirt);
    // Far wider than the torso but only 5 high each way, this patch colours a band all the way
    // round, up to a height of about 16.
    clay.patch(person.torso, {{0, 11, 0}, {20, 5, 20}}, Trousers);
    person.head = clay.ball(Head, Skin);
    for (const float side : Sides) {
        // A foot that swings forward by 5 also rises, to 2.4 + 5 * .35 = 4.15, while the other
        // goes back at 2.4. Each hand swings against the foot on its side.
        const float swing = side * step * 5;
        const Vec foot(side * 4, 2.4f + std::max(swing, 0.f) * .35f, swing);
        clay.limb({{side * 3.8f, 14, 0}, foot + Vec(0, 2.5f, 0)}, 3.7f, 3, Trousers);
        clay.ball({foot + Vec(0, 0, 1.2f), {3.4f, 2.6f, 4.8f}}, Shoes);
        const Vec hand(side * 11.5f, 16, -swing);
        clay.limb({{side * 7.8f, 26, 0}, hand + Vec(0, 2.5f, 0)}, 3.1f, 2.6f, Shirt);
        clay.ball(hand, 2.7f, Skin);
        clay.patch(person.head, {Head.at(side * 24, -5), {1.7f, 2.7f, 3}}, glowing(Dark));
        clay.spot(person.head, Head.at(side * 24 - 2, 1), .8f, glowing(White));
        clay.spot(person.head, Head.at(side * 42, -20), 2, 0xf4a890);
    }
    clay.patch(person.head, {Head.at(0, -25), {1.7f, .7f, 2}}, 0xb05848);
    clay.ball({Head.center + Vec(0, 2, -2.2f), {12.3f, 10.3f, 10.6f}}, Hair);
    // Five uneven locks taper from the top of the head to the brow. Their upper ends are drawn
    // together by the factor .7, so they fan out.
    for (const float turn : {-62.f, -28.f, 6.f, 36.f, 66.f})
        clay.limb({Head.at(turn * .7f, 55, .85f), Head.at(turn, 26, 1.04f)}, 4.2f, 1.6f, Hair);
    return person;
}

void hat(Clay& clay, const Ellipsoid& brim, const Paint& paint, const Paint& badge)
{
    // The crown must be larger than the hair it hides: 12.4 against 12.3 to the side, and 53.4
    // against 51.3 at the top.
    const Ellipsoid crown{{0, 46, -.5f}, {12.4f, 7.4f, 12}};
    clay.spot(clay.ball(crown, paint), crown.at(0, 32), 4, badge);
    clay.ball(brim, paint);
}

void skirt(Clay& clay, const Paint& paint)
{
    clay.limb({{0, 18, 0}, {0, 16, 0}}, 6.5f, 7, paint);
    clay.ball({{0, 12.5f, 0}, {10.5f, 4, 8.5f}}, paint);
}

void pack(Clay& clay, float size, QRgb color)
{
    // `size` scales only the bag; the straps keep their place on the shoulders.
    const int bag = clay.ball({{0, 22, -8}, Vec(7.5f, 8, 5) * size}, color);
    clay.patch(bag, {{0, 28, -10}, {12, 5, 10}}, shaded(color, .25));
    for (const float side : Sides)
        clay.limb({{side * 5, 29, 0}, {side * 5.5f, 27, 7}, {side * 5.5f, 19, 5}}, 1.3f, 1.3f, color);
}

void scarf(Clay& clay, float step)
{
    clay.ball({{0, 28.5f, 0}, {9.5f, 2.8f, 8.5f}}, Red);
    clay.limb({{4, 28, 7}, {5 + step, 19, 7.5f}}, 2.2f, 2.4f, Red);
    clay.limb({{-3, 28, -7}, {-6 - step, 26, -14}}, 2.2f, 2.4f, Red);
}

void glasses(Person& person)
{
    // From large to small: a dark rim, a pale lens and a pupil, each leaving a ring of the one
    // before. They replace the plain eyes from `body`.
    for (const float side : Sides) {
        const Vec eye = Head.at(side * 24, -5);
        person.clay.spot(person.head, eye, 4, Dark);
        person.clay.spot(person.head, eye, 3, glowing(0xd8f0ff));
        person.clay.spot(person.head, eye, 1.5f, Dark);
    }
}

void coat(Person& person)
{
    // The coat encloses the torso, so the shirt and the red strip have to be painted on the coat
    // itself to be seen.
    const int cloth = person.clay.ball({{0, 18.5f, -.3f}, {9.4f, 12, 7.2f}}, White);
    person.clay.patch(cloth, {{0, 21, 7}, {3, 14, 5}}, Shirt);
    person.clay.patch(cloth, {{0, 23, 7}, {1.3f, 5, 5}}, Red);
}

void pair(Person& person, Vec from, Vec to, float first, float last)
{
    // Multiplying x by the side mirrors the limb; height and depth stay the same.
    for (const float side : Sides)
        person.clay.limb({from * Vec(side, 1, 1), to * Vec(side, 1, 1)}, first, last, Hair);
}

constexpr Ellipsoid Peak{{0, 44.5f, 9}, {8.5f, 1.3f, 6.5f}};

const std::map<QString, void (*)(Person&)> Garments{
    {"cap", [](Person& p) { hat(p.clay, Peak, Red, White); }},
    {"blackCap", [](Person& p) { hat(p.clay, Peak, Dark, Red); }},
    {"sunHat",
     [](Person& p) {
         hat(p.clay, {{0, 45, -1}, {17, 1.5f, 15}}, 0xe6c878, 0xe6c878);
     }},
    {"feltHat",
     [](Person& p) {
         hat(p.clay, {{0, 45, -1}, {15, 1.6f, 14}}, 0x6b7a48, Leather);
     }},
    {"nurseCap",
     [](Person& p) {
         p.clay.spot(p.clay.ball({{0, 50, 3}, {7.5f, 4.5f, 4}}, 0xffffff), {0, 51.5f, 7}, 2.4f, Red);
     }},
    {"ribbon",
     [](Person& p) {
         p.clay.limb({{-8, 47, 5}, {0, 56, 6}, {8, 47, 5}}, 1.8f, 1.8f, Red);
     }},
    {"longHair",
     [](Person& p) {
         p.clay.ball({{0, 32, -5}, {12, 11, 6.5f}}, Hair);
     }},
    {"pigtails",
     [](Person& p) {
         pair(p, {12, 41, -3}, {15, 30, -4}, 4.5f, 2.5f);
     }},
    {"buns",
     [](Person& p) {
         pair(p, {11, 35, -4}, {12, 32, -4}, 4.5f, 5);
     }},
    {"beard",
     [](Person& p) {
         p.clay.ball({Head.at(0, -42, .8f), {8, 5, 5}}, Hair);
     }},
    {"glasses", glasses},
    {"coat", coat},
    {"skirt", [](Person& p) { skirt(p.clay, Trousers); }},
    {"jacket",
     [](Person& p) {
         p.clay.patch(p.torso, {{0, 23, 6}, {2.6f, 8, 4}}, White);
     }},
    {"vest",
     [](Person& p) {
         p.clay.patch(p.torso, {{0, 22, 0}, {20, 5.5f, 20}}, 0xe88838);
     }},
    {"apron",
     [](Person& p) {
         p.clay.ball({{0, 18, 4.6f}, {6, 8.5f, 3}}, 0xffffff);
     }},
    {"greenApron",
     [](Person& p) {
         p.clay.ball({{0, 18, 4.6f}, {6, 8.5f, 3}}, 0x3c9a68);
     }},
    {"emblem", [](Person& p) { p.clay.spot(p.torso, Torso.at(0, 10), 3.6f, Red); }},
    {"rucksack", [](Person& p) { pack(p.clay, 1.3f, Leather); }},
    {"rod",
     [](Person& p) {
         p.clay.limb({{12, 12, 3}, {17, 34, 6}, {21, 50, 14}}, 1.2f, .7f, Leather);
     }},
};

Clay bicycle(float step)
{
    Clay clay;
    clay.shadow = 18;
    for (const float z : {-17.f, 17.f}) {
        const Ellipsoid wheel{{0, 8, z}, {9, 9, 9}};
        const int tyre = clay.ball(wheel.center, 1.8f, Dark);
        // 36 balls about 1.6 apart, each with a radius of 1.7 along the rim, merge into one tyre.
        // They join the part of the hub's ball, whose number is `tyre`.
        for (float angle = 0; angle < 360; angle += 10)
            clay.solids.push_back({{wheel.at(0, angle), {2.2f, 1.7f, 1.7f}}, tyre});
        // Each limb runs through the hub to the opposite point of the rim, so two of them make
        // four spokes. A `step` of 1 turns them by 30 degrees.
        for (const float angle : {0.f, 90.f})
            clay.limb({wheel.at(0, angle + step * 30), wheel.at(180, -angle - step * 30)}, .6f, .6f, 0xc8d0dc);
    }
    const Vec saddle(0, 19, -7);
    const Vec stem(0, 22, 13);
    const Vec crank(0, 7, -1);
    const Vec rear(0, 8, -17);
    for (const auto& [from, to] :
         {std::pair{saddle, stem}, {saddle, crank}, {crank, stem}, {crank, rear}, {rear, saddle}, {stem, {0, 8, 17}}})
        clay.limb({from, to}, 1.5f, 1.5f, Red);
    clay.limb({{-15, 23, 9}, {0, 26, 17}, {15, 23, 9}}, 1.4f, 1.4f, 0xc8d0dc);
    clay.ball({saddle + Vec(0, 2, 0), {3.5f, 1.6f, 5}}, Dark);
    return clay;
}

const std::map<QString, Clay (*)(float step)> Vehicles{{"bicycle", bicycle}};

Camera cameraFor(Frame frame)
{
    // The same origin for all directions and phases keeps a figure from jumping when it turns or
    // walks.
    return {.turn = Turns[size_t(frame.x)], .origin = {32, 56}};
}

} // namespace

Design designPerson(ThingType type, const Entry& entry)
{
    type.patternsX = Turns.size();
    type.phases = Steps.size();
    // A vehicle is drawn alone, without a rider, dyes or addons, so it returns before the extra
    // patterns and layers are set.
    if (entry.has("vehicle")) {
        return {type, [build = lookUp(Vehicles, entry.text("vehicle"), "vehicle")](Frame frame, double zoom) {
                    return cameraFor(frame).picture(build(Steps[size_t(frame.phase)]), zoom);
                }};
    }
    std::vector<void (*)(Person&)> garments;
    // Looking the words up here makes an unknown garment fail while the manifest is read, not
    // later while drawing.
    for (const QString& word : entry.words("wears"))
        garments.push_back(lookUp(Garments, word, "garment"));
    type.patternsY = 3;
    type.layers = 2;
    // `symmetric` stays false, because the locks, the scarf's tails and the rod are not the same
    // on both sides.
    return {type, [garments](Frame frame, double zoom) {
                const float step = Steps[size_t(frame.phase)];
                Person person = body(step);
                for (const auto wear : garments)
                    wear(person);
                // The plain figure, with its garments, has to be finished before `addon` changes.
                // The yellow pack then belongs to 1 and the scarf to 2, the numbers that `frame.y`
                // asks for; its 0 is the figure without either.
                person.clay.addon = 1;
                pack(person.clay, 1.1f, 0xf2c400);
                person.clay.addon = 2;
                scarf(person.clay, step);
                const Camera camera = cameraFor(frame);
                // Picture and mask come from the same clay and camera, so they match pixel for
                // pixel.
                return frame.layer == 0 ? camera.picture(person.clay, zoom, frame.y)
                                        : camera.mask(person.clay, zoom, frame.y);
            }};
}

} // namespace velmo::art
