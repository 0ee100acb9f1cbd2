#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

namespace client {

/// The server answers each party request by changing the creatures' shields.
struct PartyInvite {
    static constexpr Code code = 100;
    quint32 creatureId = 0;
};

struct PartyJoin {
    static constexpr Code code = 101;
    quint32 leaderId = 0;
};

struct PartyRevoke {
    static constexpr Code code = 102;
    quint32 creatureId = 0;
};

struct PartyPassLeadership {
    static constexpr Code code = 103;
    quint32 creatureId = 0;
};

struct PartyLeave {
    static constexpr Code code = 104;
};

struct PartyShareExperience {
    static constexpr Code code = 105;
    bool active = false;
};

} // namespace client

} // namespace velmo::protocol
