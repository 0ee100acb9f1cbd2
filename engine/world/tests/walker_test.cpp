/*
 * Checks how the player walks ahead of the server and how both come to agree again. The tests
 * press keys or start routes on the walker, move time on, and compare the player's place with the
 * server's. Waiting lets the server answer, while advancing the scheduler alone holds its answers
 * back.
 */
#include "engine/world/game.h"
#include "engine/world/map.h"
#include "engine/world/walker.h"
#include "tools/sandbox/world.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

using enum Direction;

/// The server hears and answers only when the stage waits or settles; moving the scheduler alone is lag.
class Walking : public testing::Test {
protected:
    Walking() { stage.run("change-creature me speed=400"); }

    /// In tiles from the start.
    QPoint moved() const { return {player->position.x - start.x, player->position.y - start.y}; }
    // The tile the player counts as standing on plus the offset still to be drawn, both in tiles.
    double drawnX() { return moved().x() + player->walkOffset(stage.scheduler().now()).x(); }
    Millis stepTime() const { return player->step.duration; }

    void expectAtRest(QPoint place)
    {
        stage.wait(2s);
        EXPECT_EQ(moved(), place);
        // By now the server has answered, so its place must be the client's.
        EXPECT_EQ(player->position, stage.world().player().position);
        EXPECT_FALSE(walker.isAutoWalking());
    }

    scenario::Stage stage;
    Walker& walker = stage.game().walker();
    std::shared_ptr<LocalPlayer> player = stage.game().localPlayer();
    Position start = player->position;
};

TEST_F(Walking, AHeldKeyMovesWithoutAGapAtAnySpeed)
{
    for (const int speed : {200, 400, 800}) {
        stage.run(format("change-creature me speed=%d", speed));
        for (Millis time = 0ms; time < 2s; time += 10ms) {
            // Plays the repeat of a held key, one call each 200 ms.
            if (time % 200ms == 0ms)
                walker.walk(East);
            const double before = drawnX();
            stage.wait(10ms);
            // Until its first repeat, a held key cannot be told from a tap.
            if (time >= 200ms) {
                // The picture must move evenly: with a step of 200 ms, each 10 ms draws 0.05 of a
                // tile.
                ASSERT_NEAR(drawnX() - before, 10.0 / double(stepTime().count()), 1e-9) << speed << " " << time.count();
            }
        }
        walker.letGo();
        // After the key is let go no further tile is entered.
        expectAtRest(moved());
    }
}

TEST_F(Walking, EachTapIsOneStepEvenDuringAnother)
{
    // The second press comes 160 ms after the first and must neither be lost nor become a third
    // step.
    for (const Direction direction : {East, East}) {
        walker.walk(direction);
        stage.wait(80ms);
        walker.letGo();
        stage.wait(80ms);
    }
    walker.turn(North);
    expectAtRest({2, 0});
    EXPECT_EQ(player->direction, North);
    EXPECT_EQ(stage.world().player().direction, North);
}

TEST_F(Walking, RunsOnlySoFarAheadOfASilentServer)
{
    for (const auto& [step, ahead] : {std::pair(&Walker::walk, 2), {&Walker::dashWalk, 4}}) {
        // Each round counts from where the last one ended.
        start = player->position;
        for (int repeat = 0; repeat < 10; ++repeat) {
            (walker.*step)(South);
            stage.scheduler().advance(200ms);
        }
        // Ten calls bring only two steps, or four when dashing, until the server confirms some.
        EXPECT_EQ(moved(), QPoint(0, ahead));
        walker.letGo();
        expectAtRest({0, ahead});
    }
}

TEST_F(Walking, ARefusedStepIsTakenBackAndAKnownObstacleOnlyTurns)
{
    // The server has the obstacle at once, but the client hears of it only when the stage next
    // waits.
    stage.world().addActor({{.name = "Block", .position = start.translated(1, 0)}});
    walker.walk(East);
    walker.walk(East);
    stage.scheduler().advance(stepTime());
    // Both steps are shown although the first is already impossible; the answers then undo both.
    EXPECT_EQ(moved(), QPoint(2, 0));
    expectAtRest({0, 0});

    // Drops the requests made so far, so that the checks below see only the next call. East goes
    // out as 1.
    stage.run("forget-requests");
    EXPECT_FALSE(walker.walk(East));
    stage.run("not-requested Walk\nrequested Turn 1");
}

TEST_F(Walking, ARouteGoesRoundWhatTurnsUpAndSaysWhenThereIsNoWay)
{
    int failures = 0;
    const auto onFailure = walker.autoWalkFailed.subscribe([&] { ++failures; });
    ASSERT_TRUE(walker.autoWalk(start.translated(4, 0)));
    // Placed after the route was found, so the walker must find another on its way.
    stage.world().addActor({{.name = "Block", .position = start.translated(2, 0)}});
    expectAtRest({4, 0});
    EXPECT_EQ(failures, 0);

    EXPECT_FALSE(walker.autoWalk(start.translated(2, 0)));
    // Thirty tiles away lies beyond what the map has seen. The same goal is reached below once
    // unseen tiles are given a cost.
    EXPECT_FALSE(walker.autoWalk(start.translated(30, 0)));
    EXPECT_EQ(failures, 2);

    const auto explored = walker.unseenTileCost.wrap([](const auto&, Position) { return TileCost(100); });
    EXPECT_TRUE(walker.autoWalk(start.translated(30, 0)));
    stage.wait(6s);
    expectAtRest({30, 0});

    walker.autoWalk(start);
    walker.walk(North);
    // The route had made its first step west, to 29, when the key ended it and added one step
    // north.
    expectAtRest({29, -1});
}

} // namespace
} // namespace velmo
