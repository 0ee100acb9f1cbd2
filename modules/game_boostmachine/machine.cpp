/*
 * Reckons the stones for boost levels, reads the machine's record and keeps targets within its
 * bounds.
 */
#include "game_boostmachine/machine.h"

#include <algorithm>

namespace velmo::boostmachine {

qint64 levelCost(qint64 level)
{
    // Adding 9 rounds up in whole numbers: level 1 gives 22 / 10 = 2, level 10 gives 139 / 10 =
    // 13.
    return (13 * level + 9) / 10;
}

qint64 stonesNeeded(qint64 from, qint64 to)
{
    qint64 sum = 0;
    // Each level is rounded up by itself, so the costs must be added singly: 0 to 2 takes 2 + 3 =
    // 5.
    for (qint64 level = from + 1; level <= to; ++level)
        sum += levelCost(level);
    return sum;
}

Machine Machine::read(const Record& record)
{
    return {.name = record.text(2),
            .lookType = record.bounded(3, 0, 0xFFFF),
            .current = record.bounded(4, 0, HighestBoost),
            .maximum = record.bounded(5, 0, HighestBoost, 50),
            .stones = std::max<qint64>(0, record.number(6)),
            .stoneName = record.text(7),
            .stoneId = record.bounded(8, 0, 0xFFFF),
            .reach = record.bounded(9, 0, HighestBoost),
            .bonus = record.integer(10, 1)};
}

// With current 10 and maximum 50, a target of 3 becomes 11 and 80 becomes 50.
int Machine::clamp(qint64 target) const
{
    // The lower bound wins: a Pokémon at its maximum still gets a target one above it.
    return static_cast<int>(std::max<qint64>(current + 1, std::min<qint64>(maximum, target)));
}

} // namespace velmo::boostmachine
