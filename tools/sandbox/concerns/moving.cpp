/*
 * Answers the client's move request: a creature is pushed one step, an item goes to a tile, a
 * container or an inventory slot. Each path returns an empty text on success or the reason for
 * refusing, which move sends as a failure message. The checks on an item come before Items::take,
 * because taking already removes it from where it lies.
 */
#include "tools/sandbox/concerns/items.h"
#include "tools/sandbox/concerns/walking.h"

namespace velmo::sandbox {
namespace {

constexpr const char* Impossible = "Isso nao e possivel.";

// Climbs the parents, and is also true when container is the item itself. Storing a bag in itself
// or in a box that it holds would close a loop of parents.
bool isInside(WorldItemPtr container, const WorldItemPtr& item)
{
    while (container && container != item)
        container = container->parent.lock();
    return container != nullptr;
}

/// The container that an item dropped on a slot goes into: the one lying there, else the one that has the slot.
WorldItemPtr receiver(World& world, Position to)
{
    const auto& containers = world.part<OpenContainers>();
    // Dropping on the parent slot means one level up; a container that lies in no other gives null
    // here.
    if (const WorldItemPtr shown = containers.containerAt(to); shown && to.z == protocol::ParentSlot)
        return shown->parent.lock();
    const WorldItemPtr there = isInventorySlot(to) ? world.part<Items>().inSlot(to.y) : containers.itemAt(to);
    return there && there->has(ThingAttr::Container) ? there : containers.containerAt(to);
}

/// The reason when it cannot be done.
QString moveItem(World& world, const WorldItemPtr& item, Position to, int count)
{
    Items& items = world.part<Items>();
    if (item->fixed || item->has(ThingAttr::NotMoveable) || item->has(ThingAttr::Ground))
        return "Voce nao pode mover este objeto.";
    if (const WorldItemPtr source = item->parent.lock(); source && source->locked)
        return "Este recipiente esta trancado.";
    // Tiles come before the Pickupable test, so an object that cannot be picked up can still be
    // shifted across the floor.
    if (to.isOnMap()) {
        if (!world.view().covers(to) || !world.terrain().isWalkable(to))
            return "Nao ha espaco.";
        items.place(items.take(item, count), to);
    } else if (!item->has(ThingAttr::Pickupable)) {
        return "Voce nao pode pegar este objeto.";
    } else if (const WorldItemPtr container = receiver(world, to)) {
        if (container->locked || isInside(container, item))
            return Impossible;
        items.store(items.take(item, count), container);
    } else if (isInventorySlot(to) && !items.inSlot(to.y)) {
        items.place(items.take(item, count), Position::inventorySlot(to.y));
    } else {
        return "Nao ha espaco.";
    }
    world.part<OpenContainers>().closeOutOfReach();
    return {};
}

QString push(World& world, Actor& actor, Position to)
{
    if (actor.kind == CreatureType::Npc || to == actor.position || !to.isInRange(actor.position, 1, 1)
        || !isStrollable(world, to))
        return Impossible;
    world.stepActor(actor, actor.position.directionTo(to));
    return {};
}

void move(World& world, const client::Move& request)
{
    // Stands when the request names neither a creature nor an item, or when the count is not
    // positive.
    QString refusal = Impossible;
    if (Actor* actor = world.findActor(request.thing.creatureId))
        refusal = push(world, *actor, request.to);
    else if (const WorldItemPtr item = world.part<Items>().find(request.thing); item && request.count > 0)
        refusal = moveItem(world, item, request.to, request.count);
    if (!refusal.isEmpty())
        world.tell(MessageMode::Failure, refusal);
}

void setUp(World& world)
{
    world.on<client::Move>([&world](const client::Move& request) { move(world, request); });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
