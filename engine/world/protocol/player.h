#pragma once

#include "engine/world/local_player.h"
#include "engine/world/protocol/world.h"

namespace velmo::protocol {

namespace server {

struct Stats {
    static constexpr Code code = 60;
    PlayerStats stats;
};

struct States {
    static constexpr Code code = 61;
    quint32 states = 0;
};

struct Blessings {
    static constexpr Code code = 62;
    quint32 blessings = 0;
};

struct BasicData {
    static constexpr Code code = 63;
    quint8 vocation = 0;
    bool premium = false;
};

struct Inventory {
    static constexpr Code code = 64;
    quint8 slot = 0;
    std::optional<ItemData> item;
};

/// The player stays online, unable to act, until the client logs out.
struct Death {
    static constexpr Code code = 65;
    /// 0 is regular, 1 blessed.
    quint8 type = 0;
    quint8 penalty = 100;
};

} // namespace server

namespace client {

struct Mount {
    static constexpr Code code = 60;
    bool mounted = false;
};

} // namespace client

} // namespace velmo::protocol
