#pragma once

#include "engine/world/protocol/containers.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {

/// The containers that the player has open, and the changes to what any container holds.
class OpenContainers {
public:
    explicit OpenContainers(World& world);

    void open(const WorldItemPtr& container, quint8 id, int firstIndex = 0);
    /// Under a free number; if it is open already, it closes instead.
    void toggle(const WorldItemPtr& container);
    /// Closes those that the player no longer carries or stands near.
    void closeOutOfReach();

    /// For a position that names a container's slot; each is null when there is none.
    WorldItemPtr containerAt(Position slot) const;
    WorldItemPtr itemAt(Position slot) const;

    void insert(const WorldItemPtr& container, const WorldItemPtr& item);
    /// Both take an item that lies in a container.
    void remove(const WorldItemPtr& item);
    void refresh(const WorldItemPtr& item);

private:
    struct Window {
        WorldItemPtr container;
        int firstIndex = 0;
    };

    const Window* windowAt(Position slot) const;
    void close(quint8 id);
    /// Tells each window on the container about a change at `index`, given the slot on its page.
    void report(const WorldItemPtr& container, int index, bool repaged,
                const std::function<void(quint8 id, quint16 slot)>& send);

    World& m_world;
    std::map<quint8, Window> m_windows;
};

} // namespace velmo::sandbox
