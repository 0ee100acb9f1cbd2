/*
 * Moves the creatures by themselves. Entering the world starts a beat of 100 ms, on which actors
 * that are not busy may act: followers keep close to the player, creatures that deal damage
 * approach a player nearby, and the others may roam around their home.
 */
#include "tools/sandbox/concerns/walking.h"

namespace velmo::sandbox {
namespace {

constexpr Millis Beat = 100ms;
/// A wanderer takes a step on one beat in this many.
constexpr int Laziness = 12;
constexpr int HuntingRange = 4;

void followPlayer(World& world, Actor& actor)
{
    const Position player = world.player().position;
    // More than 6 tiles away on an axis the follower jumps to the player's side, from 3 to 6 it
    // walks, and within 2 it rests.
    if (!actor.position.isInRange(player, 6, 6))
        world.jumpActor(actor, freeTileNear(world, player));
    else if (!actor.position.isInRange(player, 2, 2))
        stepTowards(world, actor, player);
}

void wander(World& world, Actor& actor)
{
    const auto direction = Direction(world.random(4));
    const Position to = actor.position.translatedToDirection(direction);
    // Outside its area the actor heads home and the random direction goes unused. Inside, a step
    // that would leave the area is skipped.
    if (!actor.position.isInRange(actor.home, actor.roam, actor.roam))
        stepTowards(world, actor, actor.home);
    else if (to.isInRange(actor.home, actor.roam, actor.roam) && isStrollable(world, to))
        world.stepActor(actor, direction);
}

void act(World& world, Actor& actor)
{
    const Position player = world.player().position;
    if (actor.follows) {
        followPlayer(world, actor);
    } else if (actor.damage > 0 && !world.isDead() && actor.position.isInRange(player, HuntingRange, HuntingRange)) {
        // Once next to the player it holds its place; this branch also keeps it from wandering
        // off.
        if (!actor.position.isInRange(player, 1, 1))
            stepTowards(world, actor, player);
    } else if (actor.roam > 0 && world.view().knows(actor) && world.random(Laziness) == 0) {
        // With a chance of one in 12 per beat of 100 ms, an idle actor gets here about every 1.2
        // seconds.
        wander(world, actor);
    }
}

void setUp(World& world)
{
    world.scope().on(world.entering, [&world] {
        world.scope().every(Beat, [&world] {
            for (auto& [id, actor] : world.actors()) {
                if (actor.busyUntil <= world.scheduler().now())
                    act(world, actor);
            }
        });
    });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
