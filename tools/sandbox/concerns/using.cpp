/*
 * Handles looking at, using, combining and rotating things. Things are reduced to a name, and for
 * all but rotating the rules are offered that name first; a rule that takes the event replaces the
 * built-in reaction. The built-in reactions open containers, show writable items, take the player
 * to another floor or print a message.
 */
#include "engine/core/format.h"
#include "tools/sandbox/concerns/dialogs.h"
#include "tools/sandbox/concerns/items.h"
#include "tools/sandbox/concerns/walking.h"

namespace velmo::sandbox {
namespace {

/// The name that looks and rules know it by; empty when it is not there.
QString nameOf(World& world, const protocol::ThingRef& thing)
{
    // A creature is tried before an item, so its name wins if the reference resolves to both.
    if (const Actor* actor = world.findActor(thing.creatureId))
        return actor->name;
    const WorldItemPtr item = world.part<Items>().find(thing);
    return item ? item->name : QString();
}

void look(World& world, const client::Look& request)
{
    const QString name = nameOf(world, request.thing);
    // Nothing is said about a thing that is not there, nor when a rule has taken the look.
    if (name.isEmpty() || world.rules().fire("look", {name}))
        return;
    const WorldItemPtr item = world.part<Items>().find(request.thing);
    // The player comes first, then stacks: five of an item are shown as "5x", while a single one
    // falls through to the plain text.
    if (request.thing.creatureId == world.player().id)
        world.tell(MessageMode::Look, format("Voce ve a si mesmo. Voce esta no nivel %d.", world.stats.level));
    else if (item && item->has(ThingAttr::Stackable) && item->count > 1)
        world.tell(MessageMode::Look, format("Voce ve %dx %s.", item->count, name));
    else
        world.tell(MessageMode::Look, format("Voce ve %s.", name));
}

/// `windowId` is the number that the client chose for a container.
void use(World& world, const protocol::ThingRef& thing, std::optional<quint8> windowId)
{
    const WorldItemPtr item = world.part<Items>().find(thing);
    const bool isContainer = item && item->has(ThingAttr::Container);
    // The client waits for a container that it has asked for, whatever a rule makes of it.
    if (isContainer && windowId)
        world.part<OpenContainers>().open(item, *windowId);
    // The rule is asked even when the container has just been opened. Returning afterwards
    // matters, because toggle below would act on that container a second time.
    if (world.rules().fire("use", {nameOf(world, thing)}) || (isContainer && windowId))
        return;
    // Reached only if no rule took the use. Stairs come last and need an item lying on the map;
    // changeFloor moves the player itself, and its false leads to the failure message, as a
    // missing item does.
    if (isContainer)
        world.part<OpenContainers>().toggle(item);
    else if (item && item->has(ThingAttr::Writable))
        world.part<Dialogs>().read(item);
    else if (!item || !item->position.isOnMap() || !changeFloor(world, item->position))
        world.tell(MessageMode::Failure, "Voce nao pode usar este objeto.");
}

void useWith(World& world, const client::UseWith& request)
{
    const QString name = nameOf(world, request.thing);
    const QString target = nameOf(world, request.target);
    // Both things must resolve to a name before a rule is asked. The player as target is passed as
    // "me", so scripts need not know the character's name.
    if (name.isEmpty() || target.isEmpty())
        world.tell(MessageMode::Failure, "Isso nao e possivel.");
    else if (!world.rules().fire("use-with", {name, request.target.creatureId == world.player().id ? "me" : target}))
        world.tell(MessageMode::Status, format("Voce usou %s em %s. Nada aconteceu.", name, target));
}

void setUp(World& world)
{
    world.on<client::Look>(std::bind_front(look, std::ref(world)));
    // A plain use brings no window number, so a container is toggled instead of being opened in a
    // given window.
    world.on<client::Use>([&world](const client::Use& request) { use(world, request.thing, std::nullopt); });
    world.on<client::OpenContainer>(
        [&world](const client::OpenContainer& request) { use(world, request.thing, request.id); });
    world.on<client::UseWith>(std::bind_front(useWith, std::ref(world)));
    world.on<client::Rotate>([&world](const client::Rotate& request) {
        world.tell(MessageMode::Status, format("Voce girou %s.", nameOf(world, request.thing)));
    });

    world.rules().trigger("look NAME");
    world.rules().trigger("use NAME");
    world.rules().trigger("use-with ITEM TARGET");
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
