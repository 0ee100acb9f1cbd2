#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

/// Names a creature by `creatureId`, or else an item by where it lies.
struct ThingRef {
    /// Any item of that id that the player carries.
    static constexpr Position Carried = Position::inventorySlot(0);

    /// A tile, an inventory slot, a slot of a container's shown page, or `Carried`.
    Position position;
    quint16 itemId = 0;
    /// On a tile, the item's place among the tile's items.
    quint8 index = 0;
    quint32 creatureId = 0;
};

namespace server {

/// The server has ended the attack or the following.
struct ClearTarget {
    static constexpr Code code = 86;
};

} // namespace server

namespace client {

struct Look {
    static constexpr Code code = 80;
    ThingRef thing;
};

struct Use {
    static constexpr Code code = 81;
    ThingRef thing;
};

struct UseWith {
    static constexpr Code code = 82;
    ThingRef thing;
    ThingRef target;
};

struct Move {
    static constexpr Code code = 83;
    ThingRef thing;
    Position to;
    quint16 count = 1;
};

struct Rotate {
    static constexpr Code code = 84;
    ThingRef thing;
};

struct RequestTrade {
    static constexpr Code code = 85;
    ThingRef thing;
    quint32 partnerId = 0;
};

/// 0 stops. An attack ends the following, and the other way round.
struct Attack {
    static constexpr Code code = 86;
    quint32 creatureId = 0;
};

struct Follow {
    static constexpr Code code = 87;
    quint32 creatureId = 0;
};

struct CancelAttackAndFollow {
    static constexpr Code code = 88;
};

} // namespace client

} // namespace velmo::protocol
