#pragma once

#include "engine/world/protocol/creatures.h"

namespace velmo::sandbox {

/// A creature as the server knows it.
struct Actor : protocol::CreatureData {
    Position home;
    /// How far from home it wanders.
    int roam = 0;
    /// It keeps near the player.
    bool follows = false;
    /// It goes for a player who comes near, and takes this much health with each blow.
    int damage = 0;
    /// An NPC's answer to a greeting.
    QString greeting;
    /// When its step is over.
    Millis busyUntil{0};
};

} // namespace velmo::sandbox
