#pragma once

#include "engine/core/scope.h"

namespace velmo {

class Session;

enum FightMode : quint8 { FightOffensive = 1, FightBalanced, FightDefensive };
enum ChaseMode : quint8 { DontChase, ChaseOpponent };

struct CombatModes {
    FightMode fightMode = FightBalanced;
    ChaseMode chaseMode = DontChase;
    bool safeFight = true;
};

/// How the player fights. A setter tells the server and takes effect at once; the server may overrule it.
class Combat {
public:
    explicit Combat(Session& session);

    const CombatModes& modes() const { return m_modes; }
    void setFightMode(FightMode mode);
    void setChaseMode(ChaseMode mode);
    void setSafeFight(bool safe);

    Event<> changed;

private:
    template<typename Request, typename Value>
    void request(Value& member, Value value);

    Session& m_session;
    Scope m_scope;
    CombatModes m_modes;
};

} // namespace velmo
