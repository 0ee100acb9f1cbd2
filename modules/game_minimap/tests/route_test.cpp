#include "game_minimap/route.h"

#include "tools/testing/testing.h"

namespace velmo::minimap {
namespace {

constexpr Position Start{100, 100, 7};

std::optional<Path> noPath(Position, Position)
{
    return std::nullopt;
}

TEST(Route, ThinsTheDotsOfALongLine)
{
    for (const auto& [length, dots] : {std::pair{450, 450}, {451, 225}, {1000, 333}})
        EXPECT_EQ(std::ssize(Route(Start.translated(length, 3), noPath, Start, 0ms).dots()), dots) << length;
}

TEST(Route, RoundsAStraightLineHalfUp)
{
    // Halfway to the target is (-1, -0.5), and the half rounds up to 0, so y stays 100. The target
    // is on floor 5, yet the dots stay on the player's floor 7.
    const std::vector<Position> expected{{99, 100, 7}, {98, 99, 7}};
    EXPECT_EQ(Route({98, 99, 5}, noPath, Start, 0ms).dots(), expected);
}

TEST(Route, SearchesAgainOnlyOffThePathAndAfterAPause)
{
    int searches = 0;
    const auto eastwards = [&](Position from, Position to) {
        ++searches;
        return std::optional(Path(size_t(to.x - from.x), Direction::East));
    };
    Route route(Start.translated(100, 0), eastwards, Start, 0ms);

    route.follow(Start.translated(5, 0), 100ms);
    EXPECT_EQ(route.label(), "GPS 95 sqm");
    route.follow(Start.translated(10, 1), 200ms);
    EXPECT_EQ(route.label(), "GPS 89 sqm") << "beside the path, the last point in reach counts";
    // Points 12 to 100 are left, so the forty looked at end at 51 and tile 60 is not found.
    route.follow(Start.translated(60, 0), 1499ms);
    EXPECT_EQ(route.label(), "GPS 89 sqm") << "only the first forty points are looked at";
    EXPECT_EQ(searches, 1);

    route.follow(Start.translated(60, 0), 1500ms);
    EXPECT_EQ(route.label(), "GPS 40 sqm");
    route.follow(Start.translated(60, 0, 1), 1501ms);
    EXPECT_EQ(route.label(), "GPS: suba 1 andar(es)");
    // The other floor left a straight line, so this search comes 1 ms later without waiting for
    // the pause.
    route.follow(Start.translated(70, 0), 1502ms);
    EXPECT_EQ(route.label(), "GPS 30 sqm");
}

} // namespace
} // namespace velmo::minimap
