/*
 * Moves the player on the client's walk and turn requests, moves actors for scripts, and offers
 * the movement helpers that other concerns use. Movement takes two forms: stepActor for going to a
 * neighbouring tile and jumpActor for being placed somewhere. Walking onto a tile with a floor
 * change is a step followed by such a jump.
 */
#include "tools/sandbox/concerns/walking.h"

namespace velmo::sandbox {
namespace {

// The order is a preference: freeTileNear takes the first tile that fits, and stepTowards keeps
// the earlier of two equal ones. Straight directions come before diagonals.
constexpr std::array AllDirections{Direction::South,     Direction::East,      Direction::North,
                                   Direction::West,      Direction::SouthEast, Direction::SouthWest,
                                   Direction::NorthEast, Direction::NorthWest};

void walk(World& world, const client::Walk& request)
{
    Actor& player = world.player();
    const Position to = player.position.translatedToDirection(request.direction);
    // A refused step is still answered, with the direction that the player already faces.
    if (world.isDead() || !world.isFree(to)) {
        world.send(server::CancelWalk{player.direction});
        return;
    }
    world.stepActor(player, request.direction);
    if (world.terrain().itemWith(to, ThingAttr::FloorChange))
        changeFloor(world, to);
}

void turn(World& world, const client::Turn& request)
{
    Actor& player = world.player();
    // Diagonals sort after West, so a request to face one ends up as West.
    player.direction = std::min(request.direction, Direction::West);
    world.send(server::CreatureTurn{player.id, player.direction});
}

void setUp(World& world)
{
    world.on<client::Walk>(std::bind_front(walk, std::ref(world)));
    world.on<client::Turn>(std::bind_front(turn, std::ref(world)));

    world.rules().step("teleport PLACE",
                       [&world](const Step& step) { world.jumpActor(world.player(), world.place(step, 0)); });
    // The player's place, for scripts that report it: `where x y z` sets the three variables.
    world.rules().step("where VARIABLE VARIABLE VARIABLE", [&world](const Step& step) {
        const Position at = world.player().position;
        world.variables()[step.text(0)] = QString::number(at.x);
        world.variables()[step.text(1)] = QString::number(at.y);
        world.variables()[step.text(2)] = QString::number(at.z);
    });
    world.rules().step("change-floor DIRECTION", [&world](const Step& step) {
        Position to = world.player().position;
        // Floors are numbered downwards: "up" from 7 gives 6, and any other word gives 8. The sum
        // stays an int until it is checked, because -1 would wrap to 255 in a quint8.
        const int z = to.z + (step.text(0) == "up" ? -1 : 1);
        if (z < 0 || z > 15)
            return;
        to.z = quint8(z);
        world.jumpActor(world.player(), to);
    });
    world.rules().step("move-creature NAME PLACE", [&world](const Step& step) {
        Actor& actor = world.actorNamed(step.text(0));
        const Position to = world.place(step, 1);
        // Only a move to a different tile at most one away is a step. Anything else is a jump,
        // even to the tile where the creature already stands.
        if (to != actor.position && to.isInRange(actor.position, 1, 1))
            world.stepActor(actor, actor.position.directionTo(to));
        else
            world.jumpActor(actor, to);
    });
}

const Concern concern(setUp);

} // namespace

bool isStrollable(World& world, Position position)
{
    return world.isFree(position) && !world.terrain().itemWith(position, ThingAttr::FloorChange);
}

void stepTowards(World& world, Actor& actor, Position goal)
{
    Direction best = Direction::Invalid;
    // Starting from the present distance means that only a step that gains is taken; otherwise the
    // creature stays put. From a distance of 2.5, a straight step to 2 qualifies, while a diagonal
    // one to 2 counts as 2.7 and does not.
    double nearest = actor.position.distance(goal);
    for (const Direction direction : AllDirections) {
        const Position to = actor.position.translatedToDirection(direction);
        // A diagonal step is slow, so it has to gain more.
        const double distance = to.distance(goal) + (direction > Direction::West ? 0.7 : 0);
        // The tile is examined only if it would beat the best so far.
        if (distance < nearest && isStrollable(world, to)) {
            best = direction;
            nearest = distance;
        }
    }
    if (best != Direction::Invalid)
        world.stepActor(actor, best);
}

Position freeTileNear(World& world, Position center, Direction preferred)
{
    if (const Position ahead = center.translatedToDirection(preferred); isStrollable(world, ahead))
        return ahead;
    for (const Direction direction : AllDirections) {
        if (const Position near = center.translatedToDirection(direction); isStrollable(world, near))
            return near;
    }
    return center;
}

bool changeFloor(World& world, Position stairs)
{
    // Whatever leads up lies under an opening; an opening leads down to whatever is under it.
    const Position above = stairs.translated(0, 0, -1);
    const Position below = stairs.translated(0, 0, 1);
    // Up is tested first and wins when both ways are possible. For stairs at z 7, a floor change
    // at z 6 leads up; failing that, the tile at 7 needs a floor change itself and a tile at z 8
    // beneath it.
    const bool up = world.terrain().itemWith(above, ThingAttr::FloorChange) != nullptr;
    if (!up && !(world.terrain().itemWith(stairs, ThingAttr::FloorChange) && world.terrain().find(below)))
        return false;
    Actor& player = world.player();
    // The player lands beside the arrival point, ahead in the direction faced if possible, because
    // isStrollable rules out stairs. If nothing around is free, the arrival point itself is used.
    world.jumpActor(player, freeTileNear(world, up ? above : below, player.direction));
    return true;
}

} // namespace velmo::sandbox
