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
    bool isPathable() const;
    /// Whether it hides the floor below it completely.
    bool isOpaque() const;
    /// In units.
    int elevation() const;
};

} // namespace velmo
