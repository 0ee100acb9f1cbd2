/*
 * Checks the path search on small drawn maps and on a plain without an edge. The drawn routes are
 * compared as strings of keys, one digit for each step.
 */
#include "engine/world/path_finder.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

/// From S to E in a picture where "#" is a wall and "~" is slow, as the keys of the numeric pad.
QString route(const QStringList& rows)
{
    const auto find = [&](QChar mark) {
        const auto index = int(rows.join("").indexOf(mark));
        // An index into the joined rows gives the column by remainder and the row by division, so
        // all rows must be equally long.
        return Position{index % int(rows[0].size()), index / int(rows[0].size()), 7};
    };
    const auto costOf = [&](Position at) -> TileCost {
        // Outside the picture value() gives an empty row, which refuses every x.
        const QString row = rows.value(at.y);
        if (at.x < 0 || at.x >= row.size() || row[at.x] == '#')
            return std::nullopt;
        return row[at.x] == '~' ? 500 : 100;
    };
    const auto path = findPath(costOf, find('S'), find('E'), 1000);
    QString keys = path ? "" : "none";
    for (const Direction direction : path.value_or(Path()))
        keys += "86249317"[int(direction)];
    return keys;
}

TEST(PathFinder, TakesTheQuickestWay)
{
    EXPECT_EQ(route({"S#E", "..."}), "2668");
    // Down, right, right, up costs 400, less than the 600 through the slow tile. The two diagonals
    // "39" would be fewer steps, but are not chosen.
    EXPECT_EQ(route({"S~E", "..."}), "2668");
    EXPECT_EQ(route({"S~E"}), "66");
    EXPECT_EQ(route({"S#", "#E"}), "3");
    EXPECT_EQ(route({"S#E", ".#."}), "none");
}

TEST(PathFinder, GivesUpOnAnEndlessPlainWithinItsLimit)
{
    const Position goal{50, 50, 7};
    int asked = 0;
    const auto walledIn = [&](Position at) {
        ++asked;
        // The goal itself is open but its eight neighbours are not, so the search cannot arrive
        // and must stop at its limit.
        return at != goal && at.isInRange(goal, 1, 1) ? TileCost() : TileCost(100);
    };
    EXPECT_EQ(findPath(walledIn, {0, 0, 7}, goal, 5000), std::nullopt);
    EXPECT_LE(asked, 5010);
}

} // namespace
} // namespace velmo
