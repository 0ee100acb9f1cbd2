#pragma once

#include "engine/core/scope.h"
#include "engine/world/thing.h"

#include <map>

namespace velmo {

class Session;

/// An open container. A large one shows one page of its items at a time.
struct Container {
    int id = 0;
    QString name;
    /// The container's own item.
    ItemPtr item;
    /// The slots of a page; it may be 0.
    int capacity = 0;
    /// The items on all pages.
    int size = 0;
    int firstIndex = 0;
    bool hasPages = false;
    bool hasParent = false;
    bool unlocked = true;
    /// Those of this page.
    std::vector<ItemPtr> items;

    /// Null for an empty slot.
    ItemPtr itemAt(int slot) const;
    Position slotPosition(int slot) const { return Position::containerSlot(id, slot); }
};

using ContainerPtr = std::shared_ptr<Container>;

class Containers {
public:
    explicit Containers(Session& session);

    /// By id. They are all still there while the handlers of `Game::ended` run.
    const std::map<int, ContainerPtr>& all() const { return m_open; }
    /// Each is null when there is none.
    ContainerPtr find(int id) const;
    ContainerPtr holding(const ThingPtr& thing) const;

    /// Asks to open an item, in the place of `previous` if given. Returns the id that it will have, or -1.
    int open(const ThingPtr& item, const ContainerPtr& previous = nullptr);
    void openParent(const ContainerPtr& container);
    void close(const ContainerPtr& container);
    void seek(int id, int firstIndex);
    void moveToParent(const ThingPtr& thing, int count);

    /// With the container that it replaces, or null; `closed` follows for that one.
    Event<ContainerPtr, ContainerPtr> opened;
    Event<ContainerPtr> closed;
    /// For every item added or removed, with the new size.
    Event<ContainerPtr, int> sizeChanged;
    /// Slot, item, previous item.
    Event<ContainerPtr, int, ItemPtr, ItemPtr> itemUpdated;

private:
    void listen();
    int reserveId();
    void replace(int id, const ContainerPtr& container);
    void resize(const ContainerPtr& container, int change);

    Session& m_session;
    Scope m_scope;
    std::map<int, ContainerPtr> m_open;
    /// The ids asked for and not yet answered, with the time until which they stay taken.
    std::map<int, Millis> m_reserved;
};

} // namespace velmo
