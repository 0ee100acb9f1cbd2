/*
 * Picks the type that a creature is drawn with and computes its offset during a step.
 */
#include "engine/world/creature.h"

#include "engine/world/things.h"

namespace velmo {

Creature::Creature(const Things& things, CreatureId id) : Thing(things), m_id(id) {}

const ThingType& Creature::type() const
{
    // Without a creature type, the outfit shows an item.
    return outfit.type != 0 ? m_things.type(ThingCategory::Creature, outfit.type)
                            : m_things.type(ThingCategory::Item, outfit.itemId);
}

bool Creature::isWalking(Millis now) const
{
    return now < step.start + step.duration;
}

QPointF Creature::walkOffset(Millis now) const
{
    if (!isWalking(now) || step.duration <= 0ms)
        return {};
    // Walking from x 10 to 11 in 500 ms, after 125 ms 0.75 remains and the offset is -0.75. The
    // cap holds it at the start if the step begins later than `now`.
    const double remaining = std::min(1.0, double((step.start + step.duration - now).count()) / step.duration.count());
    return QPointF(step.from.x - position.x, step.from.y - position.y) * remaining;
}

} // namespace velmo
