/*
 * Checks two functions of the journey that need neither a window nor a server: which stored
 * tracker places are taken, and how a status record is read when fields are missing, malformed or
 * out of range.
 */
#include "game_jornada/journey.h"

#include <gtest/gtest.h>

namespace velmo::jornada {
namespace {

TEST(JourneyTracker, StoredPlaceCountsOnlyWithinTheRoot)
{
    // Less 40 across and 30 down, the last place allowed is 980,614; one pixel more either way
    // gives the fallback.
    const QSize root(1020, 644);
    const QPoint fallback(12, 60);
    const struct {
        const char* stored;
        QPoint expected;
    } cases[] = {
        {"300,200", {300, 200}}, {"0,0", {0, 0}},     {"980,614", {980, 614}}, {"981,614", fallback},
        {"980,615", fallback},   {"-1,20", fallback}, {"20", fallback},        {"20,30,", fallback},
        {" 20,30", fallback},    {"", fallback},
    };
    for (const auto& test : cases)
        EXPECT_EQ(trackerPlace(test.stored, root, fallback), test.expected) << test.stored;
}

TEST(JourneyStatus, ReadsOnlyStatusRecordsAndTakesDefaults)
{
    EXPECT_FALSE(Status::read(Record("ABRIR"), 18));
    EXPECT_FALSE(Status::read(Record("s|1"), 18));
    const auto bare = Status::read(Record("S|x"), 18);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->step, 0);
    EXPECT_EQ(bare->total, 18);
    EXPECT_FALSE(bare->ready);
    // Progress of 7 for a goal of 5 is held to 1. Below, a goal of 0 gives 0, and a flag of 2
    // reads as false.
    const auto full = Status::read(Record("S|3|20|7|5|1|0|Premio"), 18);
    EXPECT_EQ(full->total, 20);
    EXPECT_EQ(full->fraction(), 1);
    EXPECT_EQ(full->prize, "Premio");
    EXPECT_EQ(Status::read(Record("S|3|20|7|0|2|0"), 18)->fraction(), 0);
    EXPECT_FALSE(Status::read(Record("S|3|20|7|0|2|0"), 18)->ready);
}

} // namespace
} // namespace velmo::jornada
