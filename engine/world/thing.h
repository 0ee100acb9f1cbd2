#pragma once

#include "engine/world/position.h"
#include "engine/world/thing_type.h"

#include <memory>

namespace velmo {

class Creature;
class Item;
class Thing;
class Things;

/// Things are shared, so that a menu or a drag may outlive their stay in the world.
using ThingPtr = std::shared_ptr<Thing>;
using ItemPtr = std::shared_ptr<Item>;
using CreaturePtr = std::shared_ptr<Creature>;

/// An item or a creature.
class Thing : public std::enable_shared_from_this<Thing> {
public:
    virtual ~Thing() = default;

    virtual const ThingType& type() const = 0;
    bool has(ThingAttr attribute) const { return type().has(attribute); }

    /// Null when it is the other kind.
    ItemPtr asItem();
    CreaturePtr asCreature();

    /// A tile or a slot; invalid once the thing has left the world.
    Position position;

protected:
    explicit Thing(const Things& things) : m_things(things) {}

    const Things& m_things;
};

class Item : public Thing {
public:
    static constexpr int AnySubType = -1;

    Item(const Things& things, int id, int countOrSubType = 1);

    const ThingType& type() const override;

    int id() const { return m_id; }
    /// 1 unless it stacks.
    int count() const;
    /// The kind of fluid in a fluid container or a splash; otherwise 0.
    int subType() const;
    bool matches(int id, int subType = AnySubType) const;

private:
    int m_id;
    int m_countOrSubType;
};

} // namespace velmo
