#pragma once

#include "engine/world/protocol/actions.h"
#include "engine/world/protocol/world.h"

namespace velmo::protocol {

/// Containers are numbered from 0 to one below this.
inline constexpr int MaxContainers = 64;
/// As the slot that a `Move` goes to, it means the container's parent.
inline constexpr int ParentSlot = 255;

namespace server {

/// Under a number that is in use, it takes the place of that container; a turned page arrives this way too.
struct ContainerOpen {
    static constexpr Code code = 70;
    quint8 id = 0;
    ItemData item;
    QString name;
    /// The slots shown at once.
    quint8 capacity = 0;
    bool hasParent = false;
    bool unlocked = true;
    bool hasPages = false;
    /// The items in the whole container.
    quint16 size = 0;
    quint16 firstIndex = 0;
    /// The shown page.
    std::vector<ItemData> items;
};

struct ContainerClose {
    static constexpr Code code = 71;
    quint8 id = 0;
};

/// The size grows by one. Slots count from the start of the shown page; what lies or is pushed beyond its
/// end is not kept.
struct ContainerAdd {
    static constexpr Code code = 72;
    quint8 id = 0;
    quint16 slot = 0;
    ItemData item;
};

struct ContainerUpdate {
    static constexpr Code code = 73;
    quint8 id = 0;
    quint16 slot = 0;
    ItemData item;
};

/// The size shrinks by one; for a slot beyond the page, that is all.
struct ContainerRemove {
    static constexpr Code code = 74;
    quint8 id = 0;
    quint16 slot = 0;
    /// The item that moves up from the next page.
    std::optional<ItemData> last;
};

} // namespace server

namespace client {

/// The client chooses the number: a free one, or that of the container to replace.
struct OpenContainer {
    static constexpr Code code = 70;
    ThingRef thing;
    quint8 id = 0;
};

struct CloseContainer {
    static constexpr Code code = 71;
    quint8 id = 0;
};

struct OpenParent {
    static constexpr Code code = 72;
    quint8 id = 0;
};

struct SeekContainer {
    static constexpr Code code = 73;
    quint8 id = 0;
    quint16 firstIndex = 0;
};

} // namespace client

} // namespace velmo::protocol
