#pragma once

#include "tools/sandbox/concerns/containers.h"

namespace velmo::sandbox {

/// Where items lie: on tiles, in the inventory and in containers. Every change reaches the client.
class Items {
public:
    explicit Items(World& world);

    /// Null when the request names nothing that is there.
    WorldItemPtr find(const protocol::ThingRef& thing);
    /// The first item of that id in the inventory or in any container there.
    WorldItemPtr findCarried(int itemId) const;
    /// An `object` of a script, or null.
    WorldItemPtr findObject(const QString& name) const { return m_objects.value(name); }
    const QHash<QString, WorldItemPtr>& objects() const { return m_objects; }

    /// On a tile, or in the inventory slot, whose item it replaces.
    void place(const WorldItemPtr& item, Position position);
    /// Into a container, joining a stack of its kind where it fits.
    void store(const WorldItemPtr& item, const WorldItemPtr& container);
    /// Takes up to `count` of it out of the world, and gives what was taken.
    WorldItemPtr take(const WorldItemPtr& item, int count = WorldItem::MaxStack);
    /// After a change of its id or count.
    void refresh(const WorldItemPtr& item);

    /// Null for an empty or unknown slot.
    WorldItemPtr inSlot(int slot) const;

private:
    void addSteps();
    /// Sends the counts that `report-counts` asked for, once the change in hand is complete.
    void noteChange();
    int carriedCount(int itemId) const;
    void refreshAt(Position position);
    bool join(const WorldItemPtr& item, const WorldItemPtr& stack);

    World& m_world;
    OpenContainers& m_containers;
    std::map<int, WorldItemPtr> m_inventory;
    QHash<QString, WorldItemPtr> m_objects;
    /// The channel and the items whose carried counts go to the client whenever they change.
    std::optional<std::pair<int, std::vector<int>>> m_reported;
    Timer m_reporting;
};

inline bool isInventorySlot(Position position)
{
    return !position.isOnMap() && position.y >= InventorySlotFirst && position.y <= InventorySlotPurse;
}

} // namespace velmo::sandbox
