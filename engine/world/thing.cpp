/*
 * Tells items from creatures and reads an item's properties through its type, which is looked up
 * by id at each call.
 */
#include "engine/world/thing.h"

#include "engine/world/creature.h"
#include "engine/world/things.h"

namespace velmo {

ItemPtr Thing::asItem()
{
    // Shares ownership with the existing pointers, so the thing must already be held by a
    // shared_ptr.
    return std::dynamic_pointer_cast<Item>(shared_from_this());
}

CreaturePtr Thing::asCreature()
{
    return std::dynamic_pointer_cast<Creature>(shared_from_this());
}

Item::Item(const Things& things, int id, int countOrSubType) : Thing(things), m_id(id), m_countOrSubType(countOrSubType)
{}

const ThingType& Item::type() const
{
    return m_things.type(ThingCategory::Item, m_id);
}

int Item::count() const
{
    // A stack with a stored 0 still counts as one.
    return has(ThingAttr::Stackable) ? std::max(m_countOrSubType, 1) : 1;
}

int Item::subType() const
{
    return has(ThingAttr::FluidContainer) || has(ThingAttr::Splash) ? m_countOrSubType : 0;
}

bool Item::matches(int id, int subType) const
{
    return m_id == id && (subType == AnySubType || this->subType() == subType);
}

} // namespace velmo
