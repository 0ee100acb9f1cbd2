#pragma once

#include "engine/core/scope.h"
#include "engine/world/creature.h"

#include <random>

namespace velmo {
class Client;
}

namespace velmo::bench {

/// Named creatures of many looks that keep walking within the player's view. Only the client knows them.
class Crowd {
public:
    Crowd(Client& client, int size);

private:
    void step(const CreaturePtr& creature);

    Client& m_client;
    Position m_center;
    std::minstd_rand m_random;
    Scope m_scope;
};

} // namespace velmo::bench
