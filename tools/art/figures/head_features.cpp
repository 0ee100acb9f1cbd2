/*
 * Maps feature names to functions that shape a monster's head. Most add limbs and balls to its
 * clay, placed with m.head.at(); others patch the surface of m.headPart or just set m.eyes. The
 * head and its part must therefore exist before a feature runs. The order of application matters
 * too, since later patches cover earlier ones and the last choice of eyes stands.
 */
#include "tools/art/figures/monster.h"
#include "tools/art/paint.h"

namespace velmo::art {

namespace {

using Eyes = Monster::Eyes;

/// A tapering growth from the head's surface; `offset` leads to its tip and is mirrored with `turn`.
int growth(Monster& m, float turn, float rise, Vec offset, float thickness, QRgb color)
{
    // Starts inside the head, at .88 of its radius, so that the root is buried and leaves no gap.
    const Vec base = m.head.at(turn, rise, .88f);
    // A negative turn means the other side, so `offset` is given for positive x. At turn 0 it is
    // used as it stands.
    return m.clay.limb({base, base + offset * Vec(turn < 0 ? -1 : 1, 1, 1)}, thickness, .7f, color);
}

void paired(Monster& m, float turn, float rise, Vec offset, float thickness, QRgb color)
{
    for (const float side : Sides)
        growth(m, side * turn, rise, offset, thickness, color);
}

void ears(Monster& m)
{
    for (const float side : Sides) {
        const int ear = growth(m, side * 85, 48, {5, 9, 0}, 4.6f, m.main);
        // Lies in front of the ear by 3, which puts the second colour on its front. Patching the
        // ear's own part keeps that colour off the head.
        m.clay.patch(ear, {m.head.at(side * 85, 48) + Vec(side * 2, 3.5f, 3), {2, 3.2f, 2.5f}}, m.second);
    }
}

void longEars(Monster& m)
{
    for (const float side : Sides) {
        const Vec base = m.head.at(side * 90, 55, .9f);
        const Vec tip = base + Vec(side * 8, 14, -2);
        // The limb ends exactly at `tip`, so the spot colours the ear's end.
        m.clay.spot(m.clay.limb({base, tip}, 3.8f, 1.7f, m.main), tip, 5, shaded(m.accent, .35));
    }
}

void roundEars(Monster& m)
{
    for (const float side : Sides) {
        const Vec center = m.head.at(side * 90, 45, 1.2f);
        // The spot sits 2 forward of a disc 2.6 deep, so it reaches the front face but not the
        // back, which is 4.6 away from its centre and beyond its radius of 3.2.
        m.clay.spot(m.clay.ball({center, {5.2f, 5.2f, 2.6f}}, m.main), center + Vec(0, 0, 2), 3.2f, m.second);
    }
}

void antlers(Monster& m)
{
    for (const float side : Sides) {
        const Vec base = m.head.at(side * 80, 60, .9f);
        // The middle point is not touched, just approached: at a share of .3 the curve is near
        // {5.2, 2.9, -.6} from the base. The second limb starts by that spot, so it branches off
        // the first.
        m.clay.limb({base, base + Vec(side * 10, 4, -1), base + Vec(side * 11, 14, -2)}, 1.9f, 1, m.accent);
        m.clay.limb({base + Vec(side * 5, 3, 0), base + Vec(side * 3, 11, 1)}, 1.5f, 1, m.accent);
    }
}

void horns(Monster& m)
{
    for (const float side : Sides) {
        const Vec base = m.head.at(side * 80, 45, .9f);
        m.clay.limb({base, base + Vec(side * 7, 2, 0), base + Vec(side * 6, 11, -1)}, 2.9f, .7f, Ivory);
    }
}

void antennae(Monster& m)
{
    for (const float side : Sides) {
        const Vec base = m.head.at(side * 35, 62);
        const Vec tip = base + Vec(side * 6, 9, 3);
        // The middle point straight above the base makes the stalk leave upright before it bends
        // outwards.
        m.clay.limb({base, base + Vec(0, 8, 0), tip}, 1, .9f, shaded(m.main, .4));
        m.clay.ball(tip, 2.2f, m.accent);
    }
}

void crest(Monster& m)
{
    growth(m, 0, 62, {0, 10, 0}, 3.2f, m.accent);
    growth(m, 0, 88, {0, 9, -7}, 3.4f, m.accent);
    growth(m, 180, 60, {0, 5, -10}, 3.2f, m.accent);
}

void hair(Monster& m)
{
    // A larger copy of the head, moved back so that the face still shows. For a radius of 12 its
    // front is at 12.96 - 2.6 = 10.36, while its top rises to 14.96.
    m.clay.ball({m.head.center + Vec(0, 2, -2.6f), m.head.radii * 1.08f}, m.accent);
    for (const float side : Sides)
        m.clay.limb({m.head.at(side * 105, 10), m.head.at(side * 110, -10, 1.2f) - Vec(0, 11, 0)}, 4.4f, 2.4f,
                    m.accent);
}

void mane(Monster& m)
{
    const Ellipsoid ring{m.head.center - Vec(0, 1, 4), m.head.radii};
    // With the turn fixed at 90, letting the rise run through a full circle goes round the head in
    // an upright plane, giving ten tufts. The ring sits 4 behind the head's middle, so they frame
    // the face.
    for (float angle = 0; angle < 360; angle += 36)
        m.clay.limb({ring.at(90, angle, .8f), ring.at(90, angle, 1.5f) - Vec(0, 0, 2)}, 4.6f, 1.4f, m.second);
}

void collar(Monster& m)
{
    // The ring lies level near the bottom of the head. Its balls are placed at rise 0, so its
    // vertical radius has no effect.
    const Ellipsoid ring{m.head.at(0, -90, .95f) - Vec(0, 0, 2), m.head.radii * .78f};
    for (float turn = 0; turn < 360; turn += 45)
        m.clay.ball(ring.at(turn, 0), 4.2f, m.second);
}

void leaves(Monster& m)
{
    const Vec base = m.head.at(0, 90, .85f);
    // The outer leaves end lower: 17 - 12 * .45 = 11.6 above the base, against 17 for the middle
    // one.
    for (const float spread : {-12.f, 0.f, 12.f})
        addLeaf(m.clay, base, base + Vec(spread, 17 - std::abs(spread) * .45f, -3), Vec(4, -spread * .2f, 0),
                LeafGreen);
}

void flower(Monster& m)
{
    // Fixed radii keep the flower the same size on any head. Five petals with centres 10 out are
    // about 11.8 apart, less than their width of 14, so they overlap.
    const Ellipsoid ring{m.head.at(0, 90, 1.05f), {10, 1, 10}};
    for (float turn = 0; turn < 360; turn += 72)
        m.clay.spot(m.clay.ball({ring.at(turn, 0), {7, 3, 7}}, m.accent), ring.at(turn, 0, 1.2f) + Vec(0, 2.6f, 0), 2,
                    Ivory);
    m.clay.ball(ring.center + Vec(0, 2, 0), 4.2f, 0xf8d048);
}

void cap(Monster& m)
{
    // Wider than the head but flatter, and set slightly back from the top, so the rim juts out all
    // round.
    const Ellipsoid dome{m.head.at(180, 82, .92f), m.head.radii * Vec(1.35f, .6f, 1.25f)};
    const int part = m.clay.ball(dome, m.accent);
    for (float turn = 10; turn < 360; turn += 72)
        m.clay.spot(part, dome.at(turn, 35), 3, m.second);
}

void snout(Monster& m)
{
    const Ellipsoid muzzle{m.head.at(0, -20, .85f), m.head.radii * Vec(.52f, .4f, .6f)};
    // The spot goes on the muzzle's own part, so it cannot colour the head behind it.
    m.clay.spot(m.clay.ball(muzzle, mix(m.main, m.second, .6)), muzzle.at(0, 25), 1.7f, Ink);
}

void jaws(Monster& m)
{
    const Ellipsoid muzzle{m.head.at(0, -22, .8f), m.head.radii * Vec(.68f, .48f, .85f)};
    // A wide region just 1.6 high cuts the muzzle's surface in a thin band, which draws the mouth
    // as a line.
    m.clay.patch(m.clay.ball(muzzle, m.main), {muzzle.center + Vec(0, -.8f, 3), {12, .8f, 9}}, shaded(m.main, .65));
}

void grin(Monster& m)
{
    const float width = m.head.radii.x();
    // The dark mouth must be patched before the ivory teeth, which would otherwise vanish under
    // it. Both scale with the head's width: for a radius of 12 the mouth is about 12.5 wide and
    // the teeth 10.6.
    m.clay.patch(m.headPart, {m.head.at(0, -20), {width * .52f, width * .22f, width * .5f}}, 0x702838);
    m.clay.patch(m.headPart, {m.head.at(0, -12), {width * .44f, width * .09f, width * .5f}}, Ivory);
}

void cheeks(Monster& m)
{
    for (const float side : Sides)
        m.clay.spot(m.headPart, m.head.at(side * 50, -16), 2.9f, m.accent);
}

void whiskers(Monster& m)
{
    // The upper pair rises by 2 and the lower one falls by 3, so they spread apart.
    paired(m, 40, -18, {11, 2, 1}, .9f, m.second);
    paired(m, 40, -24, {10, -3, 1}, .9f, m.second);
}

void trunk(Monster& m)
{
    const Vec base = m.head.at(0, -10, .85f);
    // The middle point straight ahead makes the trunk leave the face forwards before it drops.
    m.clay.limb({base, base + Vec(0, 0, 8), base + Vec(0, -8, 9)}, 3.6f, 2.3f, m.main);
}

// Adds a smaller head on each side, slightly lower and further back, joined to the torso by a
// neck. The other features here read m.head, so they do not decorate these heads, which are
// recorded in m.otherHeads with their parts.
void trio(Monster& m)
{
    for (const float side : Sides) {
        const Ellipsoid other{m.head.center + Vec(side * m.head.radii.x() * 1.6f, -4, -4), m.head.radii * .82f};
        m.clay.limb({m.torso.center, other.center}, 3, 3, m.main);
        m.otherHeads.push_back({other, m.clay.ball(other, m.main)});
    }
}

void face(Monster& m, QRgb color)
{
    // Covers a large area of the front, so if it runs after cheeks() it paints over part of them.
    m.clay.patch(m.headPart, {m.head.at(0, -8), m.head.radii * Vec(.85f, .68f, .75f)}, color);
}

} // namespace

std::map<QString, Shaper> headFeatures()
{
    return {
        {"ears", ears},
        {"longEars", longEars},
        {"roundEars", roundEars},
        {"gills",
         [](Monster& m) {
             paired(m, 92, 10, {10, 5, -2}, 3.8f, m.accent);
         }},
        {"horn",
         [](Monster& m) {
             growth(m, 0, 50, {0, 11, 5}, 3, Ivory);
         }},
        {"horns", horns},
        {"antlers", antlers},
        {"antennae", antennae},
        {"crest", crest},
        {"hair", hair},
        {"mane", mane},
        {"collar", collar},
        {"leaves", leaves},
        {"flower", flower},
        {"cap", cap},
        {"torch", [](Monster& m) { addFlame(m.clay, m.head.at(180, 78), 5.5f); }},
        {"helmet",
         [](Monster& m) {
             // The region is centred on the crown and equally wide in x and z relative to the
             // head, so its rim is level. It ends about .41 of the head's vertical radius above
             // the middle.
             m.clay.patch(m.headPart, {m.head.at(0, 90), m.head.radii * Vec(1.6f, .72f, 1.6f)}, m.accent);
         }},
        {"gem", [](Monster& m) { m.clay.ball(m.head.at(0, 40, .95f), 2.9f, m.accent); }},
        {"face", [](Monster& m) { face(m, m.second); }},
        {"snout", snout},
        {"jaws", jaws},
        {"nose",
         [](Monster& m) {
             m.clay.ball({m.head.at(0, -10), {4, 2.9f, 3}}, m.accent);
         }},
        {"beak",
         [](Monster& m) {
             growth(m, 0, -8, {0, -2, 9}, 3.5f, 0xf0b040);
         }},
        {"bill",
         [](Monster& m) {
             m.clay.ball({m.head.at(0, -18, 1.1f), {6, 2.4f, 6.5f}}, 0xf4dca0);
         }},
        {"trunk", trunk},
        {"grin", grin},
        {"fangs",
         [](Monster& m) {
             // The turn of 18 is mirrored by paired(), so the fangs stand apart on either side of
             // the middle.
             paired(m, 18, -28, {0, -6, 3}, 1.9f, Ivory);
         }},
        {"tusks",
         [](Monster& m) {
             paired(m, 42, -30, {4, 4, 10}, 2.3f, Ivory);
         }},
        {"tongue",
         [](Monster& m) {
             // Unlike the growths, it widens towards its end, which hangs outside the head at 1.7
             // times the radius.
             m.clay.limb({m.head.at(0, -25), m.head.at(0, -50, 1.7f)}, 2.4f, 3.2f, 0xf07890);
         }},
        {"cheeks", cheeks},
        {"whiskers", whiskers},
        {"trio", trio},
        {"fierce", [](Monster& m) { m.eyes = Eyes::Fierce; }},
        {"sleepy", [](Monster& m) { m.eyes = Eyes::Shut; }},
        {"cyclops", [](Monster& m) { m.eyes = Eyes::Single; }},
        {"glare", [](Monster& m) { m.eyes = Eyes::Glowing; }},
        {"eyeless", [](Monster& m) { m.eyes = Eyes::None; }},
    };
}

} // namespace velmo::art
