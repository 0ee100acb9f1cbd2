/*
 * Keeps track of where a creature's head, torso, hand and tail root lie while its clay is
 * modelled, and adds eyes, flames and leaves to it. The setters store a shape together with the
 * number of its clay part, so that later steps can find points on the surface and patch the right
 * part. Eyes need the heads to be in place first, and points on the back need the torso.
 */
#include "tools/art/figures/monster.h"

#include "tools/art/paint.h"

namespace velmo::art {

namespace {

void addEye(Monster& m, const Ellipsoid& head, int part, float turn, float size)
{
    using enum Monster::Eyes;
    const Vec eye = head.at(turn, 10);
    const Paint skin = m.clay.parts[size_t(part)].paint;
    if (m.eyes == Shut) {
        m.clay.patch(part, {eye, {size * 1.1f, .8f, size * 1.3f}}, glowing(Ink));
        return;
    }
    // Ink would hardly show on dark skin, so Round eyes there get the ivory ground too, with the
    // smaller pupil and no highlight.
    const bool onDark = qGray(skin.rgb) < 105;
    if (m.eyes != Round || onDark)
        m.clay.patch(part, {eye, Vec(1.25f, 1.3f, 1.5f) * size},
                     glowing(m.eyes == Glowing ? lit(m.accent, .3) : Ivory));
    const bool wide = m.eyes == Round && !onDark;
    if (m.eyes != Glowing)
        m.clay.patch(part, {head.at(turn * .92f, 10), Vec(.85f, 1.25f, 1.3f) * size * (wide ? 1 : .72f)}, glowing(Ink));
    if (wide)
        m.clay.spot(part, head.at(turn - 2, 17), size * .42f, glowing(Ivory));
    // Painted last and in the skin's own colour, so it covers part of the eye like a lid. Its turn
    // is smaller than the eye's, which puts it nearer the middle of the face.
    if (m.eyes == Fierce || m.eyes == Glowing)
        m.clay.spot(part, head.at(turn * .62f, 34), size * 1.55f, skin);
}

} // namespace

void Monster::setHead(const Ellipsoid& shape)
{
    head = shape;
    headPart = clay.ball(shape, main);
}

void Monster::setTorso(const Ellipsoid& shape)
{
    torso = shape;
    torsoPart = clay.ball(shape, main);
    hand = shape.at(70, 0, 1.2f);
    // Reads `prone`, so that flag has to be set before the torso is.
    tailRoot = shape.at(180, prone ? 15 : -30, .85f);
}

void Monster::setBoth(const Ellipsoid& shape)
{
    setTorso(shape);
    head = torso;
    headPart = torsoPart;
}

Vec Monster::back(float along, float reach) const
{
    // The angle runs from 35 to 115 on a prone creature and from -20 to 60 on any other.
    return torso.at(180, (prone ? 75 : 20) + along * 40, reach);
}

const std::map<QString, Shaper>& features()
{
    static const std::map<QString, Shaper> all = [] {
        std::map<QString, Shaper> table = headFeatures();
        // merge() leaves out keys that are already there, so a head feature wins over a body
        // feature of the same name.
        table.merge(bodyFeatures());
        return table;
    }();
    return all;
}

void addEyes(Monster& m)
{
    if (m.eyes == Monster::Eyes::None)
        return;
    // With the first head in the list, one loop serves them all. The entry stays there, so a
    // second call would add its eyes twice.
    m.otherHeads.push_back({m.head, m.headPart});
    for (const auto& [head, part] : m.otherHeads) {
        const float size = std::min(head.radii.x() * .25f, 3.1f);
        if (m.eyes == Monster::Eyes::Single) {
            addEye(m, head, part, 0, size * 1.6f);
            continue;
        }
        for (const float side : Sides)
            addEye(m, head, part, side * (head.radii.z() > head.radii.x() * 1.2f ? 44 : 30), size);
    }
}

void addFlame(Clay& clay, Vec base, float size)
{
    const int flame = clay.limb({base, base + Vec(size * .5f, size, 0), base + Vec(0, size * 2.5f, -size * .3f)}, size,
                                .5f, glowing(0xf8702c));
    clay.patch(flame, {base - Vec(0, size * .3f, 0), Vec(1.3f, .95f, 1.3f) * size}, glowing(0xffd848));
}

void addLeaf(Clay& clay, Vec base, Vec tip, Vec across, QRgb color)
{
    const Vec low = base * .72f + tip * .28f;
    const Vec high = base * .35f + tip * .65f;
    // Folded along its rib, so that it never vanishes edge-on.
    const Vec fold = Vec::normal(tip - base, across) * across.length() * .5f;
    clay.sheet(
        {base, low + across * .85f + fold, high + across + fold, tip, high - across + fold, low - across * .85f + fold},
        color);
}

} // namespace velmo::art
