/*
 * Adds extras such as wings, tails and spots to a body that a plan has already built. The shapers
 * take their bearings from what the plan left in the Monster: torso, tail root, hands and part
 * numbers. New shapes go into the clay, while spots and patches name the part they colour. `step`
 * moves what beats or sways, and bodyFeatures() maps names to shapers.
 */
#include "tools/art/figures/monster.h"
#include "tools/art/paint.h"

namespace velmo::art {

namespace {

/// A point of a wing: `out` from the shoulder and `up`, swept back and beating with the stride.
Vec onWing(const Monster& m, float side, float out, float up)
{
    // The lift from `step` grows with `out`, so the shoulder stays still and the tip beats most:
    // at a step of 1 a point 27 out rises by 4.3, and its sweep puts it 11.3 further back.
    return m.back(.5f, .7f) + Vec(side * (out + 2), up + m.step * out * .16f, -out * .42f);
}

void wings(Monster& m)
{
    for (const float side : Sides) {
        const auto at = [&](float out, float up) { return onWing(m, side, out, up); };
        m.clay.sheet({at(0, 0), at(13, 19), at(27, 11), at(26, -3), at(19, 2), at(15, -6), at(9, -2), at(3, -7)},
                     m.accent);
        // The two bones follow the sheet's first three points and meet with the same thickness,
        // 1.6, so a changed outline needs the same change here.
        m.clay.limb({at(0, 0), at(13, 19)}, 2.2f, 1.6f, m.main);
        m.clay.limb({at(13, 19), at(27, 11)}, 1.6f, 1, m.main);
    }
}

void feathers(Monster& m)
{
    for (const float side : Sides) {
        for (int index = 0; index < 4; ++index) {
            const float rank = float(index);
            // The ranks fan out downwards: feather 0 ends at 27 out and 16 up, feather 3 at 21 out
            // and 5 below the shoulder.
            m.clay.limb({onWing(m, side, 3, -rank), onWing(m, side, 14, 10 - rank * 3),
                         onWing(m, side, 27 - rank * 2, 16 - rank * 7)},
                        4, 2.2f, index % 2 ? m.accent : m.main);
        }
    }
}

void mothWings(Monster& m)
{
    for (const float side : Sides) {
        const auto at = [&](float out, float up) { return onWing(m, side, out, up); };
        const int wing = m.clay.sheet({at(0, 0), at(7, 16), at(17, 22), at(25, 20), at(27, 11), at(22, 3), at(15, 0),
                                       at(21, -6), at(19, -14), at(11, -15), at(4, -8)},
                                      m.second);
        m.clay.spot(wing, at(18, 13), 4.6f, m.accent);
        m.clay.spot(wing, at(13, -8), 3, m.accent);
    }
}

void flyWings(Monster& m)
{
    for (const float side : Sides) {
        addLeaf(m.clay, onWing(m, side, 0, 0), onWing(m, side, 22, 17), {side * 3, -4.5f, 0}, 0xe4f2f8);
        addLeaf(m.clay, onWing(m, side, 0, -2), onWing(m, side, 21, -2), {0, 3.6f, 0}, 0xcfe4f0);
    }
}

Vec tailTip(const Monster& m, float spread = 0)
{
    return m.tailRoot + Vec(8 + spread + m.step * 2, 14, -10);
}

int tail(Monster& m, float first, float last, float spread = 0)
{
    // The middle point takes half the spread, so the tail leans over gradually. The part number is
    // returned for spots on it.
    return m.clay.limb({m.tailRoot, m.tailRoot + Vec(2 + spread / 2, 0, -10), tailTip(m, spread)}, first, last, m.main);
}

void whip(Monster& m)
{
    tail(m, 1.4f, 1.1f);
    m.clay.ball(tailTip(m), 3.2f, m.accent);
}

void plume(Monster& m, float thickness, float spread)
{
    const Vec tip = tailTip(m, spread);
    const int part = tail(m, 2.5f, thickness, spread);
    m.clay.spot(part, tip + Vec(0, 4, 0), thickness * 1.2f, m.second);
    m.clay.limb({tip + Vec(0, 1, 0), tip + Vec(1, thickness + 3, 1)}, thickness * .8f, .8f, m.second);
}

void manyTails(Monster& m)
{
    // tailTip() adds 8, so these spreads put the tips at -14, -7, 0, 7 and 14 from the root, an
    // even fan about the middle when `step` is 0.
    for (const float spread : {-22.f, -15.f, -8.f, -1.f, 6.f})
        plume(m, 4, spread);
}

void boltTail(Monster& m)
{
    const Vec root = m.tailRoot;
    const std::array<Vec, 4> bends{root, root + Vec(7, 7, -6), root + Vec(5, 13, -5), root + Vec(15 + m.step, 22, -11)};
    for (size_t index = 1; index < bends.size(); ++index)
        m.clay.limb({bends[index - 1], bends[index]}, 1 + float(index) * .5f, 1.5f + float(index) * .8f, m.main);
}

void flameTail(Monster& m)
{
    // A tail that the body plan has already drawn ends off the middle.
    const bool hasTail = m.tailRoot.x() > 1;
    // The drake and serpent plans move the root to their tail's end, and the flame goes straight
    // there; otherwise a tail is drawn first and the flame sits on its tip.
    if (!hasTail)
        tail(m, 3.6f, 1.8f);
    addFlame(m.clay, (hasTail ? m.tailRoot : tailTip(m)) + Vec(0, 3, 0), 4.4f);
}

void finTail(Monster& m)
{
    tail(m, 3.8f, 1.8f);
    for (const float side : Sides)
        addLeaf(m.clay, tailTip(m), tailTip(m) + Vec(side * 8, 8, -2), {2.5f, -side * 2.5f, 0}, m.accent);
}

void shell(Monster& m)
{
    const Ellipsoid dome{m.back(0, .42f), m.torso.radii * (m.prone ? Vec(1.1f, .9f, .92f) : Vec(1.14f, 1.02f, .9f))};
    const int part = m.clay.ball(dome, m.accent);
    for (float turn = 0; turn < 360; turn += 60)
        m.clay.spot(part, dome.at(turn, m.prone ? 35 : 10), dome.radii.x() * .34f, lit(m.accent, .22));
}

void bulb(Monster& m)
{
    const Vec base = m.back(0, .95f);
    m.clay.limb({base + Vec(0, 5, -1), base + Vec(0, 16, -3)}, 8.5f, 1.5f, m.accent);
    // Leaves stand at 45, 135, 225 and 315 degrees. The ellipsoid about the origin yields a plain
    // direction, a quarter turn on, that lies across the leaf.
    for (float turn = 45; turn < 360; turn += 90)
        addLeaf(m.clay, base, Ellipsoid{base, {18, 6, 16}}.at(turn, 20), Ellipsoid{{}, {5, 1, 5}}.at(turn + 90, 0),
                0x3c9650);
}

void bloom(Monster& m)
{
    const Ellipsoid ring{m.back(0) + Vec(0, 9, 0), {10, 1, 10}};
    m.clay.limb({m.back(0), ring.center}, 4.5f, 4, 0x8a5a38);
    for (float turn = 0; turn < 360; turn += 60) {
        m.clay.ball({ring.at(turn, 0), {6.5f, 2.8f, 6.5f}}, m.accent);
        addLeaf(m.clay, m.back(0, 1.2f), ring.at(turn + 30, 0, 2.3f) - Vec(0, 8, 0),
                Ellipsoid{{}, {5, 1, 5}}.at(turn + 120, 0), 0x3c9650);
    }
    m.clay.ball(ring.center + Vec(0, 2.5f, 0), 4, 0xf8d048);
}

void spikes(Monster& m)
{
    for (const float along : {-.9f, 0.f, .9f}) {
        for (const float side : Sides) {
            const Vec outward = (m.back(along) - m.torso.center).normalized() + Vec(side * .6f, .2f, 0);
            const Vec base = m.back(along, .8f) + Vec(side * m.torso.radii.x() * .4f, 0, 0);
            // `outward` is longer than 1 after the sideways lean: straight up becomes (.6, 1.2,
            // 0), so that spike is 13.4 long, not 10.
            m.clay.limb({base, base + outward * 10}, 3.6f, .7f, m.accent);
        }
    }
}

/// Calls `place(turn, rise)` all over the torso, except for the front.
template<typename Place>
void allOver(Place place)
{
    // The turns are 65, 111, 157, 203, 249 and 295, which leave the front around 0 bare. Their
    // remainders by 4 go 1, 3, 1, 3, so the points alternate between high and low; another start
    // or increment may break that.
    for (float turn = 65; turn < 300; turn += 46)
        place(turn, int(turn) % 4 == 1 ? 30.f : -5.f);
    place(90, 68);
    place(270, 62);
}

void thorns(Monster& m)
{
    allOver([&](float turn, float rise) {
        m.clay.limb({m.torso.at(turn, rise, .9f), m.torso.at(turn, rise, 1.5f)}, 3.2f, .7f, m.accent);
    });
}

void lumps(Monster& m, QRgb color, float share)
{
    allOver(
        [&](float turn, float rise) { m.clay.ball(m.torso.at(turn, rise, .92f), m.torso.radii.x() * share, color); });
}

void spots(Monster& m)
{
    allOver([&](float turn, float rise) {
        m.clay.spot(m.torsoPart, m.torso.at(turn - 15, rise), 3.2f, shaded(m.accent, .1));
    });
}

void stripes(Monster& m)
{
    for (const float along : {-.55f, -.05f, .45f}) {
        const Vec axis = m.prone ? Vec(0, 0, 1) : Vec(0, 1, 0);
        // Where head and torso are one part, the places shrink to -.73, -.43 and -.13 of the
        // radius, which centres the stripes in the back or lower half, away from the face.
        const Vec place =
            m.torso.center + axis * m.torso.radii * (m.headPart == m.torsoPart ? along * .6f - .4f : along);
        // The patch is a slab: 40 - 38.4 leaves 1.6 along the axis, against 40 across it, wide
        // enough to reach round the torso.
        m.clay.patch(m.torsoPart, {place, Vec(40, 40, 40) - axis * 38.4f}, m.accent);
    }
}

void belly(Monster& m)
{
    // A lying body has its belly underneath, and where head and torso are one part it must sit low
    // enough to leave the face free.
    const float rise = m.prone || m.headPart == m.torsoPart ? -42 : -12;
    m.clay.patch(m.torsoPart, {m.torso.at(0, rise), m.torso.radii * Vec(.78f, .85f, .7f)}, m.second);
}

void fin(Monster& m)
{
    m.clay.sheet({m.back(0, .5f), m.back(.7f), m.back(0, 1.9f) + Vec(2, 0, 0), m.back(-.4f, 1.3f), m.back(-.9f)},
                 m.accent);
    m.clay.limb({m.back(.7f, .9f), m.back(0, 1.9f) + Vec(2, 0, 0)}, 1.8f, .8f, m.accent);
}

void blaze(Monster& m)
{
    for (const float along : {-1.f, 0.f, 1.f})
        addFlame(m.clay, m.back(along, 1.05f), 4.6f + along * .6f);
}

template<typename Attach>
void onHands(Monster& m, Attach attach)
{
    for (const float side : Sides)
        attach(m.handAt(side), side);
}

void claws(Monster& m)
{
    onHands(m, [&](Vec hand, float side) {
        for (const float spread : {-1.f, 1.f})
            m.clay.limb({hand, hand + Vec(side * 2 + spread * 2.5f, -4, 6)}, 1.7f, .6f, Ivory);
    });
}

void pincers(Monster& m)
{
    onHands(m, [&](Vec hand, float side) {
        // Each jaw runs out 7 to its side and back to 2, so the pair closes towards the tips: for
        // side 1 at 9 then 4, and at -5 then 0.
        for (const float spread : Sides)
            m.clay.limb({hand, hand + Vec(side * 2 + spread * 7, 5, 3), hand + Vec(side * 2 + spread * 2, 11, 5)}, 4.4f,
                        1.2f, m.accent);
    });
}

void blades(Monster& m)
{
    onHands(m, [&](Vec hand, float side) {
        addLeaf(m.clay, hand + Vec(0, 4, 0), hand + Vec(side * 5, -15, 9), {3, 1, -side}, Ivory);
    });
}

void cannons(Monster& m)
{
    for (const float side : Sides) {
        const Vec base = m.back(.8f, .9f) + Vec(side * 11, 0, 0);
        const Vec muzzle = base + Vec(side * 5, 8, 10);
        // The limb is made first, and its part number ties the dark spot to the barrel's mouth.
        m.clay.spot(m.clay.limb({base, muzzle}, 3.6f, 3.2f, 0xb8c0cc), muzzle + Vec(side, 1.4f, 2.8f), 2.2f, Ink);
    }
}

void aura(Monster& m)
{
    const Ellipsoid ring{m.torso.center + Vec(0, 4, -4), m.torso.radii + Vec(9, 10, 0)};
    // Turn 90 keeps the balls in the plane across the body, and the rise carries them over the
    // top. Of the angles -20, 24, 68, 112, 156 and 200, the first, third and fifth get the larger
    // ball.
    for (float angle = -20; angle < 220; angle += 44)
        m.clay.ball(ring.at(90, angle + m.step * 8), int(angle + 20) % 88 == 0 ? 3.4f : 2.4f,
                    glowing(lit(m.accent, .2)));
}

void skirt(Monster& m)
{
    // The hem stays at a height of 5 wherever the torso is; `step` turns only the lower ends, so
    // the skirt twists.
    const Ellipsoid hem{{0, 5, 0}, m.torso.radii * Vec(1, 0, 1) + Vec(4, 1, 4)};
    for (float turn = 0; turn < 360; turn += 45)
        m.clay.limb({m.torso.at(turn, -35, .5f), hem.at(turn + m.step * 8, 0)}, 3.6f, 4, m.second);
}

} // namespace

std::map<QString, Shaper> bodyFeatures()
{
    // Lambdas fix the extra arguments of shared shapers: bushyTail is plume() with a thickness of
    // 6.2 and no spread.
    return {
        {"wings", wings},
        {"feathers", feathers},
        {"mothWings", mothWings},
        {"flyWings", flyWings},
        {"tail", [](Monster& m) { tail(m, 3.4f, 1.2f); }},
        {"whip", whip},
        {"bushyTail", [](Monster& m) { plume(m, 6.2f, 0); }},
        {"manyTails", manyTails},
        {"boltTail", boltTail},
        {"flameTail", flameTail},
        {"finTail", finTail},
        {"shell", shell},
        {"bulb", bulb},
        {"bloom", bloom},
        {"spikes", spikes},
        {"thorns", thorns},
        {"rocks", [](Monster& m) { lumps(m, shaded(m.accent, .05), .38f); }},
        {"wool", [](Monster& m) { lumps(m, m.second, .55f); }},
        {"spots", spots},
        {"stripes", stripes},
        {"belly", belly},
        {"core",
         [](Monster& m) { m.clay.ball(m.torso.at(0, m.headPart == m.torsoPart ? -25 : 10, .85f), 4.2f, m.accent); }},
        {"fin", fin},
        {"blaze", blaze},
        {"claws", claws},
        {"pincers", pincers},
        {"blades", blades},
        {"gloves", [](Monster& m) { onHands(m, [&](Vec hand, float) { m.clay.ball(hand, 6, m.accent); }); }},
        {"cannons", cannons},
        {"aura", aura},
        {"skirt", skirt},
    };
}

} // namespace velmo::art
