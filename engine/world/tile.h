#pragma once

#include "engine/world/thing.h"

#include <vector>

namespace velmo {

struct Tile {
    Position position;
    /// From the ground up, in the server's order.
    std::vector<ItemPtr> items;
    /// In their order of arrival.
    std::vector<CreaturePtr> creatures;

    ItemPtr ground() const;

    /// What a look, a use, a drag, a use-with and an attack on this tile mean. Each may be null.
    ThingPtr topLookThing() const;
    ThingPtr topUseThing() const;
    ThingPtr topMoveThing() const;
    ThingPtr topMultiUseThing() const;
    CreaturePtr topCreature() const;

    bool isWalkable(bool ignoreCreatures = false) const;
    /// Whether a route may cross it; it may still end there.
    bool isPathable() const;
    bool changesFloor() const;
    /// Whether it hides the floor below it completely.
    bool isOpaque() const;
    /// In units.
    int elevation() const;
    /// A step onto it takes this percentage of the usual time.
    int groundCost() const;
};

} // namespace velmo
