#pragma once

#include "engine/world/creature.h"

namespace velmo {

class Session;

/// The party requests. The server answers them by changing the players' shields.
class Party {
public:
    explicit Party(Session& session) : m_session(session) {}

    void invite(CreatureId player);
    void join(CreatureId leader);
    void revokeInvitation(CreatureId player);
    void passLeadership(CreatureId player);
    void leave();
    void shareExperience(bool shared);

private:
    Session& m_session;
};

} // namespace velmo
