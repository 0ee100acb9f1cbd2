/*
 * Holds the mark numbers and the town table that the minimap shares.
 */
#pragma once

#include "engine/world/position.h"

#include <QString>

#include <array>

namespace velmo::minimap {

// The values count up from 0 and are compared with the icon numbers of marks, so order matters:
// GPS is 20 and HOUSE 21. A new entry in the middle would shift all after it.
enum MapMark {
    MAPMARK_TICK,
    MAPMARK_QUESTION,
    MAPMARK_EXCLAMATION,
    MAPMARK_STAR,
    MAPMARK_CROSS,
    MAPMARK_TEMPLE,
    MAPMARK_KISS,
    MAPMARK_SHOVEL,
    MAPMARK_SWORD,
    MAPMARK_FLAG,
    MAPMARK_LOCK,
    MAPMARK_BAG,
    MAPMARK_SKULL,
    MAPMARK_DOLLAR,
    MAPMARK_REDNORTH,
    MAPMARK_REDSOUTH,
    MAPMARK_REDEAST,
    MAPMARK_REDWEST,
    MAPMARK_GREENNORTH,
    MAPMARK_GREENSOUTH,
    /// Only the server places these two.
    MAPMARK_GPS,
    MAPMARK_HOUSE,
};

struct Town {
    const char* name;
    Position position;
};

// nearestTown takes the minimum of this table without a check, so it must not be empty.
inline constexpr std::array<Town, 9> MAP_COMPOSITIONS{{
    {"Viridian", {715, 793, 7}},
    {"Pewter", {720, 879, 7}},
    {"Cerulean", {1024, 840, 7}},
    {"Saffron", {1018, 1017, 7}},
    {"Celadon", {889, 999, 7}},
    {"Lavender", {1195, 975, 7}},
    {"Vermilion", {1010, 1177, 7}},
    {"Fuchsia", {1017, 1329, 7}},
    {"Cinnabar", {511, 1394, 7}},
}};

/// Null out on the roads.
const Town* nearestTown(Position position);
QString floorName(int floor);

} // namespace velmo::minimap
