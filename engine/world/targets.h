/*
 * Keeps the player's target as two pointers, of which at least one is null, since each request
 * that sets one clears the other.
 */
#pragma once

#include "engine/core/scope.h"
#include "engine/world/thing.h"

namespace velmo {

class Session;

/// Whom the player attacks or follows: never both.
class Targets {
public:
    explicit Targets(Session& session);

    // A reference to the member itself: it follows later changes, so copy it to remember a target.
    const CreaturePtr& attacked() const { return m_attacked; }
    const CreaturePtr& followed() const { return m_followed; }

    void attack(const CreaturePtr& creature);
    void follow(const CreaturePtr& creature);
    void cancel();

private:
    bool canTarget(const CreaturePtr& creature) const;
    void set(CreaturePtr attacked, CreaturePtr followed);

    Session& m_session;
    Scope m_scope;
    CreaturePtr m_attacked;
    CreaturePtr m_followed;
};

} // namespace velmo
