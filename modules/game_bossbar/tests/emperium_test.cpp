/*
 * Checks how records become an `EmperiumState` and how `HealthTrail` moves over many steps. The
 * trail is driven by counted calls of `step`, with no clock, so the expected values follow from
 * `HoldSteps`, `Ease` and `Fall`. The literals 0.35 and 0.012 must change along with those
 * constants.
 */
#include "game_bossbar/emperium.h"
#include "tools/testing/testing.h"

namespace velmo::bossbar {
namespace {

TEST(EmperiumState, HidesUnlessActiveWithACastleAndRoundsHalfUp)
{
    for (const char* hidden : {"X|1|Castelo|5|10", "E|0|Castelo|5|10", "E|1", ""})
        EXPECT_FALSE(EmperiumState::read(Record(hidden)).active) << hidden;

    const EmperiumState twoThirds = EmperiumState::read(Record("E|1|Sol|2|3"));
    EXPECT_EQ(twoThirds.percent(), 67);
    EXPECT_EQ(twoThirds.owner, "Sem dono");
    EXPECT_EQ(EmperiumState::read(Record("E|1|Sol|2|3|")).owner, "");
    // A maximum that is no number counts as 1, and health never passes the whole.
    EXPECT_EQ(EmperiumState::read(Record("E|1|Sol|7|x")).percent(), 100);
}

TEST(HealthTrail, TheFillEasesWhileTheTrailWaitsTwelveStepsThenFalls)
{
    HealthTrail bar;
    bar.reset(0.8);
    bar.aim(0.6);
    ASSERT_TRUE(bar.step());
    EXPECT_NEAR(bar.shown(), 0.8 - 0.2 * 0.35, 1e-9);
    // One step has run already, so this brings the total to twelve; the hold is then used up and
    // the next step is the first to lower the trail.
    for (int step = 1; step < HealthTrail::HoldSteps; ++step)
        bar.step();
    EXPECT_DOUBLE_EQ(bar.trail(), 0.8);
    bar.step();
    EXPECT_NEAR(bar.trail(), 0.8 - 0.012, 1e-9);

    int steps = 0;
    while (bar.step())
        ASSERT_LT(++steps, 100);
    EXPECT_DOUBLE_EQ(bar.shown(), 0.6);
    EXPECT_DOUBLE_EQ(bar.trail(), 0.6);
}

TEST(HealthTrail, HealingLiftsTheTrailAtOnceAndTheFillEasesUpUnderIt)
{
    HealthTrail bar;
    bar.reset(0.6);
    bar.aim(0.7);
    EXPECT_DOUBLE_EQ(bar.trail(), 0.7);
    bar.step();
    EXPECT_GT(bar.shown(), 0.6);
    EXPECT_GE(bar.trail(), bar.shown());
}

} // namespace
} // namespace velmo::bossbar
