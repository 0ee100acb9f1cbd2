/*
 * Turns each party request into one client message and hands it to the session at once, keeping no
 * party state and checking nothing, not even whether the player id is known.
 */
#include "engine/world/party.h"

#include "engine/world/protocol/party.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

void Party::invite(CreatureId player)
{
    m_session.send(client::PartyInvite{player});
}

void Party::join(CreatureId leader)
{
    m_session.send(client::PartyJoin{leader});
}

void Party::revokeInvitation(CreatureId player)
{
    m_session.send(client::PartyRevoke{player});
}

void Party::passLeadership(CreatureId player)
{
    m_session.send(client::PartyPassLeadership{player});
}

void Party::leave()
{
    m_session.send(client::PartyLeave{});
}

void Party::shareExperience(bool shared)
{
    m_session.send(client::PartyShareExperience{shared});
}

} // namespace velmo
