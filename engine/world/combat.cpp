/*
 * Holds the combat modes and raises `changed` when they are set. The server's message replaces
 * them all, while a setter goes through `request`, which sends first and then stores the value
 * without waiting for an answer.
 */
#include "engine/world/combat.h"

#include "engine/world/protocol/character.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Combat::Combat(Session& session) : m_session(session), m_scope(session.scheduler())
{
    session.on<server::Modes>([this](const auto& message) {
        m_modes = message.modes;
        changed.raise();
    });
    // Back to the defaults without raising `changed`.
    m_scope.on(session.cleared, [this] { m_modes = {}; });
}

template<typename Request, typename Value>
void Combat::request(Value& member, Value value)
{
    // Offline, the stored mode stays as it was too.
    if (!m_session.isOnline())
        return;
    m_session.send(Request{value});
    if (std::exchange(member, value) != value)
        changed.raise();
}

void Combat::setFightMode(FightMode mode)
{
    request<client::SetFightMode>(m_modes.fightMode, mode);
}

void Combat::setChaseMode(ChaseMode mode)
{
    request<client::SetChaseMode>(m_modes.chaseMode, mode);
}

void Combat::setSafeFight(bool safe)
{
    request<client::SetSafeFight>(m_modes.safeFight, safe);
}

} // namespace velmo
