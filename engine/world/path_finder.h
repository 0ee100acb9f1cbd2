#pragma once

#include "engine/world/position.h"

#include <functional>
#include <optional>
#include <vector>

namespace velmo {

/// The time of a step onto a tile, 100 being the usual; nothing where one cannot step.
using TileCost = std::optional<int>;
using Path = std::vector<Direction>;

/// The quickest way on one floor. Nothing when there is none, or none was found among the first
/// `maxTiles` tiles looked at.
std::optional<Path> findPath(const std::function<TileCost(Position)>& costOf, Position from, Position to, int maxTiles);

} // namespace velmo
