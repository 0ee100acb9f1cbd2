/*
 * Mirrors the containers that the server has open and sends the player's requests about them.
 * Server messages change `m_open` and the pages, and events tell of it; the requests leave both
 * alone until the server answers. Opening and closing both run through `replace`, while adding and
 * removing end in `resize`, which renumbers the slots. An id for a new container is reserved until
 * its message arrives or the time runs out.
 */
#include "engine/world/containers.h"

#include "engine/world/protocol/containers.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

using namespace protocol;

/// The server does not answer an opening that it refuses, so a reserved id comes free by itself.
constexpr Millis ReservationTime = 3s;

/// Cuts the page to the capacity and tells each item its slot.
void arrange(Container& container)
{
    for (int slot = 0; const ItemPtr& item : container.items) {
        // An item pushed off the page loses its position before it is dropped. With a capacity of
        // 20, an insertion into a full page leaves 21 items, and the last one is cleared here and
        // cut below.
        item->position = slot < container.capacity ? container.slotPosition(slot) : Position();
        ++slot;
    }
    container.items.resize(std::min(container.items.size(), size_t(container.capacity)));
}

ContainerPtr makeContainer(const Session& session, const server::ContainerOpen& message)
{
    if (message.id >= MaxContainers)
        throw ProtocolError("no such container");
    auto container = std::make_shared<Container>(Container{.id = message.id,
                                                           .name = message.name,
                                                           .item = session.makeItem(message.item),
                                                           .capacity = message.capacity,
                                                           .size = message.size,
                                                           .firstIndex = message.firstIndex,
                                                           .hasPages = message.hasPages,
                                                           .hasParent = message.hasParent,
                                                           .unlocked = message.unlocked});
    for (const ItemData& item : message.items)
        container->items.push_back(session.makeItem(item));
    arrange(*container);
    return container;
}

} // namespace

ItemPtr Container::itemAt(int slot) const
{
    return slot >= 0 && slot < std::ssize(items) ? items[size_t(slot)] : nullptr;
}

Containers::Containers(Session& session) : m_session(session), m_scope(session.scheduler())
{
    listen();
    m_scope.on(session.cleared, [this] {
        m_reserved.clear();
        // Each pass takes the first entry afresh, because `replace` erases it and its handlers run
        // in between. Every container thus gets its `closed` event.
        while (!m_open.empty())
            replace(m_open.begin()->first, nullptr);
    });
}

void Containers::listen()
{
    m_session.on<server::ContainerOpen>(
        [this](const auto& message) { replace(message.id, makeContainer(m_session, message)); });
    m_session.on<server::ContainerClose>([this](const auto& message) { replace(message.id, nullptr); });
    m_session.on<server::ContainerAdd>([this](const auto& message) {
        const ContainerPtr container = find(message.id);
        if (!container)
            return;
        // A slot equal to the size appends. An item beyond this page is not inserted, but it still
        // counts in the total below.
        if (message.slot <= container->items.size())
            container->items.insert(container->items.begin() + message.slot, m_session.makeItem(message.item));
        resize(container, +1);
    });
    m_session.on<server::ContainerRemove>([this](const auto& message) {
        const ContainerPtr container = find(message.id);
        if (!container)
            return;
        if (const ItemPtr item = container->itemAt(message.slot)) {
            // The item leaves the list, so `arrange` will not reach it any more.
            item->position = {};
            std::erase(container->items, item);
            // `last` is the item that moves up to the end of this page. Removing slot 2 of a full
            // page of 20 shifts the rest down, and `last` becomes slot 19.
            if (message.last)
                container->items.push_back(m_session.makeItem(*message.last));
        }
        resize(container, -1);
    });
    m_session.on<server::ContainerUpdate>([this](const auto& message) {
        const ContainerPtr container = find(message.id);
        const ItemPtr previous = container ? container->itemAt(message.slot) : nullptr;
        if (!previous)
            return;
        // The old item gives up its position as the new one is made, so the two never claim the
        // same slot.
        const ItemPtr item = m_session.makeItem(message.item, std::exchange(previous->position, {}));
        container->items[message.slot] = item;
        itemUpdated.raise(container, message.slot, item, previous);
    });
}

// Puts a container in the place of an id, or closes the id when given null. The map changes before
// the events, so handlers that call `find` see the new state. Item positions are cleared only
// after `closed`, whose handlers can still read them. Closing an unknown id raises nothing.
void Containers::replace(int id, const ContainerPtr& container)
{
    const ContainerPtr previous = find(id);
    if (container) {
        m_reserved.erase(id);
        m_open[id] = container;
        opened.raise(container, previous);
    } else {
        m_open.erase(id);
    }
    if (previous) {
        closed.raise(previous);
        for (const ItemPtr& item : previous->items)
            item->position = {};
    }
}

void Containers::resize(const ContainerPtr& container, int change)
{
    // Slots are renumbered before the event, so handlers find them in order.
    arrange(*container);
    container->size = std::max(container->size + change, 0);
    sizeChanged.raise(container, container->size);
}

ContainerPtr Containers::find(int id) const
{
    const auto found = m_open.find(id);
    return found == m_open.end() ? nullptr : found->second;
}

ContainerPtr Containers::holding(const ThingPtr& thing) const
{
    if (!thing || thing->position.isOnMap())
        return nullptr;
    // A container slot's position carries the container's id in y, above a fixed base, so
    // subtracting the base gives the id back. Any other place off the map gives an id that `find`
    // does not know.
    return find(thing->position.y - Position::containerSlot(0, 0).y);
}

int Containers::reserveId()
{
    const Millis now = m_session.scheduler().now();
    // Expired reservations go first, so their ids can be given out again in this very call.
    std::erase_if(m_reserved, [&](const auto& reservation) { return reservation.second <= now; });
    for (int id = 0; id < MaxContainers; ++id) {
        // Takes the lowest id that is neither open nor reserved: with 0 open and 1 reserved it is
        // 2. try_emplace inserts nothing when the id is already reserved.
        if (!m_open.contains(id) && m_reserved.try_emplace(id, now + ReservationTime).second)
            return id;
    }
    return -1;
}

int Containers::open(const ThingPtr& item, const ContainerPtr& previous)
{
    const auto reference = m_session.reference(item);
    // Checked before reserveId, so that a request that cannot be sent uses up no id.
    if (!reference || !m_session.isOnline())
        return -1;
    // Reusing the id needs no reservation, as it is still open; the answer then makes `replace`
    // swap the two.
    const int id = previous ? previous->id : reserveId();
    if (id >= 0)
        m_session.send(client::OpenContainer{*reference, quint8(id)});
    return id;
}

void Containers::openParent(const ContainerPtr& container)
{
    if (container)
        m_session.send(client::OpenParent{quint8(container->id)});
}

// The container stays in `m_open` until the server confirms with its own message.
void Containers::close(const ContainerPtr& container)
{
    if (container)
        m_session.send(client::CloseContainer{quint8(container->id)});
}

void Containers::seek(int id, int firstIndex)
{
    m_session.send(client::SeekContainer{quint8(id), quint16(std::max(firstIndex, 0))});
}

void Containers::moveToParent(const ThingPtr& thing, int count)
{
    if (const ContainerPtr container = holding(thing); container && container->hasParent)
        m_session.game().move(thing, container->slotPosition(ParentSlot), count);
}

} // namespace velmo
