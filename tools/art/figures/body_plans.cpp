/*
 * Builds the basic body of each kind of monster. A plan places torso and head, as two ellipsoids
 * or one for both, and adds legs, arms, neck or tail; the helpers measure from those ellipsoids,
 * so they must be placed before a helper runs. Plans also leave `prone`, `hand` and `tailRoot` for
 * the features that come later. `step` drives the gait and the sway, heights count up from the
 * ground at 0, and z grows towards the front.
 */
#include "tools/art/figures/monster.h"
#include "tools/art/paint.h"

namespace velmo::art {

namespace {

constexpr QRgb Horn = 0xf0b848;

/// How far a flying or swimming creature is from its usual height.
Vec bob(const Monster& m)
{
    return {0, m.step * 1.2f, 0};
}

void leg(Monster& m, Vec hip, float stride, float thickness, QRgb color)
{
    // The foot's half-height is .65 of the thickness, so it rests on the ground while the stride
    // is backward and lifts only when it is forward: thickness 4 and stride 1 give a height of 2.6
    // + 1.5 = 4.1, 4 units ahead of the hip.
    const Vec foot(hip.x() * 1.1f, thickness * .65f + std::max(stride, 0.f) * 1.5f, hip.z() + stride * 4);
    const int part = m.clay.limb({hip, foot}, thickness, thickness * .75f, color);
    // The foot takes the leg's part number, so both belong to one part.
    m.clay.solids.push_back({{foot + Vec(0, 0, 1.2f), Vec(.9f, .65f, 1.25f) * thickness}, part});
}

void twoLegs(Monster& m, Vec hip, float thickness, QRgb color)
{
    for (const float side : Sides)
        leg(m, hip * Vec(side, 1, 1), side * m.step, thickness, color);
}

void fourLegs(Monster& m, float thickness)
{
    for (const float side : Sides) {
        // `side * end` moves diagonal legs together, as in a trot. The hips scale with the torso:
        // for quadruped they lie at x 5.7 on either side, y 12.3, and z 5.12 and -11.12.
        for (const float end : Sides)
            leg(m, m.torso.center + m.torso.radii * Vec(side * .6f, -.3f, end * .58f), side * end * m.step, thickness,
                m.main);
    }
}

void arms(Monster& m, Vec hand, float thickness, float fist)
{
    // Set before handAt() is used, so that arms, fists and later hand features share one place.
    m.hand = hand;
    for (const float side : Sides) {
        const Vec shoulder = m.torso.at(side * 85, 35, .85f);
        // The elbow stands as far out as the hand but just under the shoulder, so the arm goes out
        // first and then down.
        const int part = m.clay.limb({shoulder, {side * hand.x(), shoulder.y() - 1, 0}, m.handAt(side)}, thickness,
                                     thickness * .8f, m.main);
        m.clay.solids.push_back({{m.handAt(side), {fist, fist, fist}}, part});
    }
}

void neck(Monster& m, float thickness)
{
    m.clay.limb({m.torso.at(0, 45, .6f), m.head.center - Vec(0, 2, 2)}, thickness, thickness * .75f, m.main);
}

void thinLegs(Monster& m, int pairs, float reach)
{
    for (const float side : Sides) {
        for (int pair = 0; pair < pairs; ++pair) {
            // Centres the pairs on 0: three stand at -8, 0 and 8, two at -4 and 4, and the feet
            // spread to 1.6 times that.
            const float z = float(pair * 2 - pairs + 1) * 4;
            // Neighbouring legs on a side, and the two legs of a pair, swing opposite ways, so
            // with three pairs the outer two of one side move with the middle one of the other.
            const float stride = (pair % 2 ? side : -side) * m.step * 2.5f;
            m.clay.limb({{side * 5, m.torso.center.y(), z},
                         {side * reach, m.torso.center.y() + 6, z * 1.3f},
                         {side * reach, 1, z * 1.6f + stride}},
                        2, 1.2f, m.second);
        }
    }
}

void quadruped(Monster& m)
{
    m.prone = true;
    m.setTorso({{0, 15, -3}, {9.5f, 9, 14}});
    m.setHead({{0, 24, 11}, {11, 10, 10}});
    fourLegs(m, 4);
}

void beast(Monster& m)
{
    m.prone = true;
    m.setTorso({{0, 17, -3}, {14, 12, 17}});
    m.setHead({{0, 18, 15}, {11.5f, 9.5f, 10}});
    fourLegs(m, 5.8f);
}

void hound(Monster& m)
{
    m.prone = true;
    m.setTorso({{0, 21, -3}, {8, 8, 15}});
    m.setHead({{0, 33, 13}, {9, 8.5f, 8.5f}});
    neck(m, 6);
    fourLegs(m, 3.6f);
}

void steed(Monster& m)
{
    m.prone = true;
    m.setTorso({{0, 23, -3}, {8, 8.5f, 14}});
    m.setHead({{0, 42, 13}, {7.5f, 7.5f, 8.5f}});
    // The torso ends at a height of 31.5 and the head starts at 34.5; without the neck it would
    // float.
    neck(m, 5.2f);
    fourLegs(m, 3.1f);
}

void biped(Monster& m)
{
    m.setTorso({{0, 15, 0}, {10, 11, 9}});
    m.setHead({{0, 32, 2}, {12, 10.5f, 10.5f}});
    twoLegs(m, {5.5f, 8, 0}, 4.2f, m.main);
    arms(m, {13, 16, 5}, 3, 3);
}

void stout(Monster& m)
{
    m.setTorso({{0, 19, 0}, {17, 16.5f, 14}});
    m.setHead({{0, 38, 3}, {11.5f, 9.5f, 10}});
    twoLegs(m, {9, 8, 2}, 5.6f, m.main);
    arms(m, {21, 21, 6}, 4.6f, 4.2f);
}

void humanoid(Monster& m)
{
    m.setTorso({{0, 26, 0}, {7.5f, 10, 6}});
    m.setHead({{0, 43, 1}, {9.5f, 9, 9}});
    twoLegs(m, {4.5f, 18, 0}, 3.5f, m.main);
    arms(m, {14, 22, 4}, 2.7f, 3.1f);
}

void brute(Monster& m)
{
    m.setTorso({{0, 27, 0}, {13, 12.5f, 9.5f}});
    m.setHead({{0, 43, 4}, {9, 8.5f, 8.5f}});
    twoLegs(m, {7, 17, 0}, 5.2f, m.main);
    arms(m, {21, 19, 5}, 5.2f, 5.6f);
}

void drake(Monster& m)
{
    m.setTorso({{0, 19, 0}, {12, 14, 11}});
    m.setHead({{0, 41, 6}, {9, 8.2f, 9}});
    neck(m, 6.5f);
    twoLegs(m, {8, 10, 0}, 5.6f, m.main);
    arms(m, {14, 22, 9}, 3.2f, 3);
    m.clay.limb({m.tailRoot, {0, 3, -20}, {8 + m.step * 2, 14, -25}}, 6.5f, 1.8f, m.main);
    // Moved only after the tail is drawn from the old root, so that later tail features start at
    // its tip. flameTail() knows a drawn tail by this x, which is 6 to 10 for steps from -1 to 1.
    m.tailRoot = {8 + m.step * 2, 14, -25};
}

void foldedWings(Monster& m)
{
    // `std::abs` raises both wings together, by 12 degrees per unit of `step`, whichever foot
    // leads.
    for (const float side : Sides)
        m.clay.ball({m.torso.at(side * 98, 8 + std::abs(m.step) * 12, .95f), m.torso.radii * Vec(.32f, .62f, .85f)},
                    shaded(m.main, .15));
    for (const float spread : {-6.f, 0.f, 6.f})
        m.clay.limb({m.tailRoot, m.tailRoot + Vec(spread, 6, -10)}, 3, 2, m.accent);
}

void bird(Monster& m)
{
    m.setTorso({{0, 17, -1}, {11, 11, 12.5f}});
    m.setHead({{0, 31, 5}, {9.5f, 9, 9}});
    twoLegs(m, {4.5f, 8, 1}, 2.2f, Horn);
    foldedWings(m);
}

void wader(Monster& m)
{
    m.setTorso({{0, 23, -2}, {10, 9, 12}});
    m.setHead({{0, 45, 7}, {7.5f, 7, 7}});
    neck(m, 3.4f);
    twoLegs(m, {4, 17, 0}, 2, Horn);
    foldedWings(m);
}

/// Hangs in the air, for wings to be added.
void flier(Monster& m)
{
    m.setTorso({Vec(0, 21, -1) + bob(m), {7, 10, 7}});
    m.setHead({Vec(0, 35, 3) + bob(m), {9, 8.5f, 8.5f}});
    for (const float side : Sides)
        m.clay.limb({m.torso.at(side * 40, -50, .8f), m.torso.at(side * 35, -60, 1.45f)}, 2, 2, m.second);
    m.clay.shadow = 10;
}

void serpent(Monster& m)
{
    const float sway = m.step * 3;
    m.setTorso({{0, 17, 5}, {6.4f, 10, 6.4f}});
    m.clay.limb({{0, 8, 4}, {2, 20, 9}, {2, 24, -3}, {0, 32, 4}}, 6.6f, 5, m.main);
    m.setHead({{0, 34, 6}, {10, 8.6f, 10}});
    m.tailRoot = {21 + sway, 19, -7};
    const int coil =
        m.clay.limb({{0, 7, 4}, {-36, 5, 12 + sway}, {-16, 5, -26}, {34, -2, 2 - sway}, m.tailRoot}, 7, 2, m.main);
    // Thin along x but tall and deep, these patches make bands across the coil, and by naming its
    // part they leave the torso alone.
    for (const float x : {-11.f, 10.f, 17.f})
        m.clay.patch(coil, {{x, 5, -6}, {1.8f, 12, 22}}, m.second);
}

void fish(Monster& m)
{
    m.prone = true;
    m.setBoth({Vec(0, 21, 3) + bob(m), {11, 13, 15}});
    const Vec root = m.torso.at(180, 0, .85f);
    const float sway = m.step * 4;
    m.clay.sheet({root, root + Vec(sway + 7, 14, -13), root + Vec(sway + 5, 0, -9), root + Vec(sway + 7, -12, -13)},
                 m.accent);
    for (const float side : Sides)
        addLeaf(m.clay, m.torso.at(side * 80, -15, .9f), m.torso.at(side * 110, -25, 2.2f), {0, 4, 0}, m.accent);
    m.clay.patch(m.torsoPart, {m.torso.at(0, -75), {11, 8, 17}}, m.second);
    m.clay.patch(m.headPart, {m.head.at(0, -10), {3, 1.2f, 3}}, shaded(m.main, .6));
}

void seal(Monster& m)
{
    m.prone = true;
    m.setTorso({{0, 10, -2}, {12, 10, 17}});
    m.setHead({{0, 26, 11}, {9.5f, 9, 9}});
    neck(m, 7.5f);
    for (const float side : Sides) {
        m.clay.limb({m.torso.at(side * 50, -10, .8f), {side * 18, 2, 10 + side * m.step * 3}}, 4, 2.2f, m.main);
        m.clay.limb({m.tailRoot, m.tailRoot + Vec(side * 7, 5 + m.step, -9)}, 3.5f, 2.2f, m.main);
    }
}

void ball(Monster& m)
{
    m.setBoth({{0, 19, 0}, {16, 15.5f, 15}});
    twoLegs(m, {7, 6, 2}, 4.2f, m.main);
    for (const float side : Sides)
        m.clay.limb({m.torso.at(side * 75, -10, .9f), m.handAt(side) - Vec(0, 3, 0)}, 3.2f, 2.5f, m.main);
}

void orb(Monster& m)
{
    m.setBoth({Vec(0, 22, 0) + bob(m), {15, 15, 15}});
    m.clay.shadow = 11;
}

void blob(Monster& m)
{
    // The torso widens by what its depth loses: at a step of 1 it goes from 19 by 16 to 20 by 15,
    // while the head rises by 1.
    m.setTorso({{0, 7, 0}, {19 + m.step, 7.5f, 16 - m.step}});
    m.setHead({{0, 18 + m.step, 1}, {14, 15, 12.5f}});
    for (const float side : Sides)
        m.clay.limb({m.head.at(side * 80, -25, .8f), {side * 20, 21 + side * m.step * 2, 4}}, 5, 3.4f, m.main);
    m.hand = {20, 21, 4};
}

void ghost(Monster& m)
{
    m.setHead({Vec(0, 32, 2) + bob(m), {13, 12, 12}});
    m.setTorso({Vec(0, 22, 0) + bob(m), {9.5f, 9, 9}});
    // Starts from the bobbing torso but dips to a fixed height, so the trail stretches and
    // shortens as the body moves.
    m.clay.limb({m.torso.center, {0, 6, -2}, {5 + m.step * 3, 9, -14}}, 8.5f, 1, m.main);
    arms(m, {18, 22, 7}, 2.6f, 3.6f);
    m.clay.shadow = 10;
}

void bug(Monster& m)
{
    m.prone = true;
    m.setTorso({{0, 13, -6}, {11.5f, 9.5f, 13}});
    m.setHead({{0, 14, 10}, {9.5f, 8.5f, 8.5f}});
    thinLegs(m, 3, 19);
    // No arms are drawn; this gives hand features a place at the front, beside the head.
    m.hand = {12, 8, 17};
}

void crab(Monster& m)
{
    m.prone = true;
    m.setBoth({{0, 15, 0}, {14, 10, 11}});
    thinLegs(m, 2, 20);
    m.hand = {19, 22, 9};
    for (const float side : Sides)
        m.clay.limb({m.torso.at(side * 70, 0, .8f), m.handAt(side)}, 2.6f, 2.4f, m.second);
}

void larva(Monster& m)
{
    m.prone = true;
    // The radii fall from 7 to 5.8 and 4.6, and each is also its ball's height, so all three rest
    // on the ground, at z -5, -12 and -19. The middle one sways against its neighbours.
    for (const float index : {1.f, 2.f, 3.f}) {
        const float radius = 8.2f - index * 1.2f;
        m.clay.ball({(index == 2 ? -m.step : m.step) * 1.5f, radius, 2 - index * 7}, radius,
                    index == 2 ? m.second : m.main);
    }
    m.setTorso({{0, 9, 3}, {8.5f, 9, 8.5f}});
    m.setHead({{0, 21, 8}, {10, 9.5f, 9.5f}});
    // Puts the root inside the last ball. Its x of 0 makes flameTail() draw a tail before the
    // flame.
    m.tailRoot = {0, 6, -20};
}

void cocoon(Monster& m)
{
    m.setTorso({{0, 16, 0}, {10.5f, 15, 9.5f}});
    m.setHead({{m.step * 1.5f, 29, 1}, {11, 11, 10}});
    m.clay.limb({{0, 10, 0}, {0, 2, 6}}, 7, 1.5f, m.main);
}

void jelly(Monster& m)
{
    m.setBoth({Vec(0, 29, 0) + bob(m), {15, 12.5f, 14}});
    for (float turn = 30; turn < 360; turn += 60) {
        const Ellipsoid ring{{0, 3, 0}, {15, 1, 13}};
        m.clay.limb({m.torso.at(turn, -50, .8f), ring.at(turn, 0, .4f) + Vec(0, 5, 0), ring.at(turn + m.step * 12, 0)},
                    3.2f, 1.6f, m.second);
    }
}

void mound(Monster& m)
{
    m.setBoth({{0, 15 + m.step, 3}, {10.5f, 16, 10}});
    for (float turn = 0; turn < 360; turn += 30)
        m.clay.ball(Ellipsoid{{0, 2, 1}, {15, 1, 13}}.at(turn + m.step * 8, 0), 4.2f, m.second);
}

void star(Monster& m)
{
    m.setBoth({{0, 22, 0}, {10, 10, 8}});
    // Turn 90 keeps the arms in the plane of x and y; the first points straight up and the others
    // follow 72 degrees apart. At a step of 0 the lowest two, at 234 and 306 degrees, end at a
    // height of 4.2.
    for (int point = 0; point < 5; ++point)
        m.clay.limb(
            {m.torso.center, Ellipsoid{m.torso.center, {22, 22, 1}}.at(90, 90 + 72.f * float(point) + m.step * 6)}, 7,
            1.8f, m.main);
}

void plant(Monster& m)
{
    m.setTorso({{0, 13, 0}, {4, 9, 4}});
    m.setHead({{m.step, 30, 1}, {12, 11, 11}});
    twoLegs(m, {3.5f, 7, 0}, 2.2f, m.second);
    for (const float side : Sides)
        addLeaf(m.clay, {0, 13, 0}, {side * 20, 17 + side * m.step * 2, 3}, {0, 4.5f, 0}, LeafGreen);
}

} // namespace

const std::map<QString, Shaper>& bodyPlans()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::map<QString, Shaper> plans{
        {"quadruped", quadruped}, {"beast", beast},       {"hound", hound},     {"steed", steed}, {"biped", biped},
        {"stout", stout},         {"humanoid", humanoid}, {"brute", brute},     {"drake", drake}, {"bird", bird},
        {"wader", wader},         {"flier", flier},       {"serpent", serpent}, {"fish", fish},   {"seal", seal},
        {"ball", ball},           {"orb", orb},           {"blob", blob},       {"ghost", ghost}, {"bug", bug},
        {"crab", crab},           {"larva", larva},       {"cocoon", cocoon},   {"jelly", jelly}, {"mound", mound},
        {"star", star},           {"plant", plant}};
    return plans;
}

} // namespace velmo::art
