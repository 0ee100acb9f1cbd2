/*
 * Moves items between map tiles, inventory slots and containers, and keeps the client informed. An
 * item in a container is known by its parent, one on the map or in a slot by its position, and
 * take and refresh choose their path by this. place and store put items in, joining stacks where
 * they fit; windows on containers are left to OpenContainers. The script steps are built on these
 * same methods.
 */
#include "tools/sandbox/concerns/items.h"

#include "engine/core/format.h"
#include "engine/world/protocol/player.h"

namespace velmo::sandbox {
namespace {

// Looks at the item itself before its contents, so a bag can be found as well as what it holds.
WorldItemPtr search(const WorldItemPtr& item, int itemId)
{
    if (item->id == itemId)
        return item;
    for (const WorldItemPtr& inner : item->contents) {
        if (WorldItemPtr found = search(inner, itemId))
            return found;
    }
    return nullptr;
}

// A stack counts with its size at any depth: a bag with 50 coins and a pouch of 30 more gives 80
// coins.
int countIn(const WorldItemPtr& item, int itemId)
{
    int count = item->id == itemId ? item->count : 0;
    for (const WorldItemPtr& inner : item->contents)
        count += countIn(inner, itemId);
    return count;
}

const Concern concern(Concern::of<Items>);

} // namespace

Items::Items(World& world) : m_world(world), m_containers(world.part<OpenContainers>())
{
    world.scope().on(world.entering, [this] {
        for (const auto& [slot, item] : m_inventory)
            refreshAt(item->position);
    });
    addSteps();
}

void Items::addSteps()
{
    Rules& rules = m_world.rules();
    const Catalog& catalog = m_world.catalog();
    rules.step("item ITEM PLACE [CONTENTS...]", [this, &catalog](const Step& step) {
        for (const WorldItemPtr& item : catalog.items(step.text(0))) {
            place(item, m_world.place(step, 1));
            for (const QString& order : step.texts(2))
                std::ranges::for_each(catalog.items(order), [&](const auto& inner) { store(inner, item); });
        }
    });
    rules.step("inventory SLOT [ITEM] [COUNT]", [this, &catalog](const Step& step) {
        const Position slot = Position::inventorySlot(step.integer(0));
        if (!isInventorySlot(slot))
            throw StepError("an inventory slot is a number from 1 to 13");
        if (step.has(1))
            place(catalog.item(step.text(1), step.integer(2, 1)), slot);
        else if (const WorldItemPtr item = inSlot(slot.y))
            take(item);
        // A container replaced or taken has had its position reset, and place and take close no
        // windows themselves, so the windows on it and on bags within it are checked here.
        m_containers.closeOutOfReach();
    });
    rules.step("give SLOT ITEMS...", [this, &catalog](const Step& step) {
        const WorldItemPtr container = inSlot(step.integer(0));
        if (!container || !container->has(ThingAttr::Container))
            throw StepError(format("slot %s holds no container", step.text(0)));
        for (const QString& order : step.texts(1))
            std::ranges::for_each(catalog.items(order), [&](const auto& item) { store(item, container); });
    });
    rules.step("take ITEM [COUNT]", [this, &catalog](const Step& step) {
        const int itemId = catalog.id(ThingCategory::Item, step.text(0));
        // With stacks of 100 and 80 coins and 150 to take, the first goes whole and leaves 50, and
        // the second is split and keeps 30. Counting at least 1 a round brings the loop to an end
        // even for items with a count of 0, and running out of items ends it without an error.
        for (int left = step.integer(1, 1); left > 0 && findCarried(itemId);)
            left -= std::max(take(findCarried(itemId), left)->count, 1);
        m_containers.closeOutOfReach();
    });
    rules.step("report-counts CHANNEL ITEM...", [this, &catalog](const Step& step) {
        std::vector<int> ids;
        for (const QString& name : step.texts(1))
            ids.push_back(catalog.id(ThingCategory::Item, name));
        m_reported = {step.integer(0), ids};
        noteChange();
    });
    rules.step("carried VARIABLE ITEM", [this, &catalog](const Step& step) {
        m_world.variables()[step.text(0)] =
            QString::number(carriedCount(catalog.id(ThingCategory::Item, step.text(1))));
    });
    rules.step("object NAME ITEM [PLACE]", [this, &catalog](const Step& step) {
        const WorldItemPtr item = catalog.item(step.text(1));
        item->name = step.text(0);
        item->fixed = true;
        m_objects[item->name] = item;
        const QSize size = item->type ? QSize(item->type->width, item->type->height) : QSize(1, 1);
        place(item, step.has(2) ? m_world.place(step, 2) : m_world.terrain().takeSpot(size));
    });
}

WorldItemPtr Items::inSlot(int slot) const
{
    const auto found = m_inventory.find(slot);
    return found == m_inventory.end() ? nullptr : found->second;
}

WorldItemPtr Items::find(const protocol::ThingRef& thing)
{
    if (thing.creatureId != 0)
        return nullptr;
    if (thing.position == protocol::ThingRef::Carried)
        return findCarried(thing.itemId);
    WorldItemPtr item;
    if (isInventorySlot(thing.position))
        item = inSlot(thing.position.y);
    else if (!thing.position.isOnMap())
        item = m_containers.itemAt(thing.position);
    else if (const Pile* pile = m_world.terrain().find(thing.position); pile && thing.index < pile->size())
        item = pile->at(thing.index);
    // The reference may be out of date by the time it arrives, so the item found must still have
    // the id that it names.
    return item && item->id == thing.itemId ? item : nullptr;
}

int Items::carriedCount(int itemId) const
{
    int count = 0;
    for (const auto& [slot, item] : m_inventory)
        count += countIn(item, itemId);
    return count;
}

// Several changes end in one report, as nothing new is deferred while one is pending. The counts
// are read when the deferred call runs, so place, store and take can call this before they change
// anything. Counts of 5 and 0 for the ids 100 and 200 go out as "100:5;200:0".
void Items::noteChange()
{
    if (!m_reported || m_reporting.active())
        return;
    m_reporting = m_world.scope().defer([this] {
        QStringList pairs;
        for (const int id : m_reported->second)
            pairs << format("%d:%d", id, carriedCount(id));
        m_world.rules().run({"server", {QString::number(m_reported->first), pairs.join(u';')}});
    });
}

WorldItemPtr Items::findCarried(int itemId) const
{
    for (const auto& [slot, item] : m_inventory) {
        if (WorldItemPtr found = search(item, itemId))
            return found;
    }
    return nullptr;
}

// Expects a map position or an inventory slot, and an item outside any container, as its parent is
// not cleared. When the item joins the top stack of a pile, the item itself is not put on the map.
void Items::place(const WorldItemPtr& item, Position position)
{
    noteChange();
    if (position.isOnMap()) {
        Pile& pile = m_world.terrain().ensure(position);
        if (!pile.empty() && join(item, pile.back()))
            return;
        // Ground belongs at the front of the pile, so a new one replaces the front instead of
        // lying on top.
        if (item->has(ThingAttr::Ground) && !pile.empty())
            pile.front() = item;
        else
            pile.push_back(item);
    } else if (const WorldItemPtr replaced = std::exchange(m_inventory[position.y], item)) {
        replaced->position = {};
    }
    item->position = position;
    refreshAt(position);
}

void Items::store(const WorldItemPtr& item, const WorldItemPtr& container)
{
    noteChange();
    // join changes the stack that accepts the item, and none_of stops there, so the item is merged
    // at most once and inserted when no stack took it.
    if (std::ranges::none_of(container->contents, [&](const WorldItemPtr& stack) { return join(item, stack); }))
        m_containers.insert(container, item);
}

// All or nothing: a sum above MaxStack changes neither stack, while one equal to it still fits.
bool Items::join(const WorldItemPtr& item, const WorldItemPtr& stack)
{
    if (!item->has(ThingAttr::Stackable) || stack->id != item->id || stack->count + item->count > WorldItem::MaxStack)
        return false;
    stack->count += item->count;
    refresh(stack);
    return true;
}

// Returns the item itself when count reaches its size or it cannot be stacked. Taking 50 from a
// stack of 80 leaves 30 in place and returns a new item that lies nowhere yet.
WorldItemPtr Items::take(const WorldItemPtr& item, int count)
{
    noteChange();
    if (item->has(ThingAttr::Stackable) && count < item->count) {
        item->count -= count;
        refresh(item);
        return m_world.catalog().item(QString::number(item->id), count);
    }
    if (!item->parent.expired()) {
        m_containers.remove(item);
        return item;
    }
    const Position position = std::exchange(item->position, {});
    if (position.isOnMap())
        std::erase(m_world.terrain().ensure(position), item);
    else
        m_inventory.erase(position.y);
    // Uses the saved position, as the item's own has been reset.
    refreshAt(position);
    return item;
}

void Items::refresh(const WorldItemPtr& item)
{
    if (item->parent.expired())
        refreshAt(item->position);
    else
        m_containers.refresh(item);
}

// An empty slot is sent as nullopt. A position that is neither on the map nor a slot sends
// nothing.
void Items::refreshAt(Position position)
{
    if (position.isOnMap()) {
        m_world.view().refreshTile(position);
    } else if (isInventorySlot(position)) {
        const WorldItemPtr item = inSlot(position.y);
        m_world.send(server::Inventory{quint8(position.y), item ? std::optional(item->data()) : std::nullopt});
    }
}

} // namespace velmo::sandbox
