#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

/// A seamless texture, cut into tiles.
Design designGround(ThingType type, const Entry& entry);
/// The fringes that a ground with the key "borders" lays over its neighbours.
std::vector<Design> designBorders(const ThingType& ground, const Entry& entry);

} // namespace velmo::art
