/*
 * Steps that act as the player and check where he stands. The sandbox world finds the object or
 * actor and puts the player beside it, and the client's game then makes the request as it would in
 * play.
 */
#include "engine/world/game.h"
#include "engine/world/map.h"
#include "tools/sandbox/concerns/items.h"
#include "tools/sandbox/concerns/walking.h"
#include "tools/sandbox/sandbox.h"
#include "tools/scenario/steps.h"

namespace velmo::scenario {
namespace {

/// Puts the player beside a place, which saves a scenario the walk.
void approach(Stage& stage, Position place)
{
    sandbox::World& world = stage.world();
    // A player within one tile each way stays put: from 100,100 he is not moved for 101,99, but is
    // for 102,100.
    if (!place.isInRange(world.player().position, 1, 1))
        world.jumpActor(world.player(), sandbox::freeTileNear(world, place));
    stage.settle();
}

void use(Stage& stage, const Step& step)
{
    const QString name = step.text(0);
    const sandbox::WorldItemPtr object = stage.world().part<sandbox::Items>().findObject(name);
    // A name that no object in the world bears is taken for an item of the catalog and used from
    // the inventory, without going anywhere.
    if (!object)
        return stage.game().useInventoryItem(stage.world().catalog().id(ThingCategory::Item, name));
    approach(stage, object->position);
    const Tile* tile = stage.game().map().tile(object->position);
    if (!tile)
        fail("the client does not see its tile");
    const ThingPtr thing = tile->topUseThing();
    // Its menu would offer only "Usar com ...", and a click would wait for a target.
    if (thing && thing->has(ThingAttr::MultiUse))
        fail("a player cannot use %s without a target", name);
    stage.game().use(thing);
}

void greet(Stage& stage, const Step& step)
{
    approach(stage, stage.world().actorNamed(step.text(0)).position);
    stage.game().talk("hi");
}

void expectPosition(Stage& stage, const Step& step)
{
    const Position expected = sandbox::parsePlace(step.text(0), stage.world().terrain().start());
    // Server and client must both agree, so a move that only one of them has made fails the step.
    for (const Position actual : {stage.world().player().position, stage.game().localPlayer()->position}) {
        if (actual != expected)
            fail("the player is at %d,%d,%d", actual.x, actual.y, actual.z);
    }
}

const StepGroup steps{
    {"use", use},
    {"greet", greet},
    {"say", [](Stage& stage, const Step& step) { stage.game().talk(step.text(0)); }},
    {"player-at", expectPosition},
};

} // namespace
} // namespace velmo::scenario
