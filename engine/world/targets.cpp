/*
 * Holds the player's one target, attacked or followed, and reports its changes. A request is
 * filtered, sent and stored at once, without waiting for an answer. A server message or the
 * creature's disappearance clears the target and sends nothing.
 */
#include "engine/world/targets.h"

#include "engine/world/map.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Targets::Targets(Session& session) : m_session(session), m_scope(session.scheduler())
{
    session.on<server::ClearTarget>([this] { set(nullptr, nullptr); });
    m_scope.on(session.map().creatureDisappeared, [this](const CreaturePtr& creature) {
        if (creature == m_attacked || creature == m_followed)
            set(nullptr, nullptr);
    });
}

// Null passes, as it stands for no target. The map must return this very object for its id, so a
// creature that has left is refused though its pointer lives on.
bool Targets::canTarget(const CreaturePtr& creature) const
{
    return m_session.isOnline()
           && (!creature || (!creature->isLocalPlayer() && m_session.map().creature(creature->id()) == creature));
}

void Targets::attack(const CreaturePtr& creature)
{
    if (!canTarget(creature) || creature == m_attacked)
        return;
    m_session.send(client::Attack{creature ? creature->id() : 0});
    set(creature, nullptr);
}

void Targets::follow(const CreaturePtr& creature)
{
    if (!canTarget(creature) || creature == m_followed)
        return;
    m_session.send(client::Follow{creature ? creature->id() : 0});
    set(nullptr, creature);
}

void Targets::cancel()
{
    m_session.send(client::CancelAttackAndFollow{});
    set(nullptr, nullptr);
}

void Targets::set(CreaturePtr attacked, CreaturePtr followed)
{
    // Both members change before either event is raised, so that a listener to the first does not
    // find the old value of the second.
    const CreaturePtr wasAttacked = std::exchange(m_attacked, attacked);
    const CreaturePtr wasFollowed = std::exchange(m_followed, followed);
    if (attacked != wasAttacked)
        m_session.game().attackedCreatureChanged.raise(attacked, wasAttacked);
    if (followed != wasFollowed)
        m_session.game().followedCreatureChanged.raise(followed, wasFollowed);
}

} // namespace velmo
