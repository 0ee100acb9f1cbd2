/*
 * Names the town near a position and the floor of a height for the minimap's labels.
 */
#include "game_minimap/places.h"

#include "engine/core/format.h"
#include "gamelib/positions.h"

namespace velmo::minimap {
namespace {

constexpr int TownRadius = 90;

} // namespace

const Town* nearestTown(Position position)
{
    // The radius is inclusive, and the earlier town in the table wins a tie.
    const auto distance = [position](const Town& town) { return stepsBetween(position, town.position); };
    const Town& nearest = *std::ranges::min_element(MAP_COMPOSITIONS, {}, distance);
    return distance(nearest) <= TownRadius ? &nearest : nullptr;
}

QString floorName(int floor)
{
    // Lower numbers are higher floors: FloorGround - 2 gives "Andar +2".
    if (floor == FloorGround)
        return "Terreo";
    return format(floor < FloorGround ? "Andar +%d" : "Subsolo %d", std::abs(floor - FloorGround));
}

} // namespace velmo::minimap
