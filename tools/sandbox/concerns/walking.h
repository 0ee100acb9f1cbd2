#pragma once

#include "tools/sandbox/world.h"

namespace velmo::sandbox {

/// Takes one step that brings the creature nearer to `goal`, if there is one.
void stepTowards(World& world, Actor& actor, Position goal);

/// Where a creature may step by itself: free, and no stairs.
bool isStrollable(World& world, Position position);

/// The first strollable tile around `center`, trying `preferred` first; `center` when there is none.
Position freeTileNear(World& world, Position center, Direction preferred = Direction::South);

/// Takes the player up or down the stairs, ladder or hole there. False when it leads nowhere.
bool changeFloor(World& world, Position stairs);

} // namespace velmo::sandbox
