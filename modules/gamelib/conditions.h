#pragma once

#include "gamelib/constants.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace velmo {

/// The bits of the player's condition mask.
namespace PlayerStates {
enum : quint64 {
    None = 0,
    Poison = 1 << 0,
    Burn = 1 << 1,
    Energy = 1 << 2,
    Dizzy = 1 << 3,
    Shielded = 1 << 4,
    Paralyze = 1 << 5,
    Haste = 1 << 6,
    InBattle = 1 << 7,
    Drowning = 1 << 8,
    Freezing = 1 << 9,
    Dazzled = 1 << 10,
    Cursed = 1 << 11,
    PartyBuff = 1 << 12,
    LogoutBlock = 1 << 13,
    ProtectionZone = 1 << 14,
    Bleeding = 1 << 15,
    LesserHex = 1 << 16,
    IntenseHex = 1 << 17,
    GreaterHex = 1 << 18,
    Rooted = 1 << 19,
    Feared = 1 << 20,
    Taint1 = 1 << 21,
    Taint2 = 1 << 22,
    Taint3 = 1 << 23,
    Taint4 = 1 << 24,
    Taint5 = 1 << 25,
    Barrier = 1 << 26,
    Agony = 1 << 27,
    Powerless = 1 << 28,
    Mentored = 1 << 29,
    ProtectionBlock = LogoutBlock,
    SafeZone = ProtectionZone,
    Hungry = LesserHex,
    /// Not a bit.
    Rewards = 30,
};
} // namespace PlayerStates

bool isStateActive(quint64 states, quint64 state);
inline bool hasState(quint64 state, quint64 states)
{
    return isStateActive(states, state);
}
/// Gives each bit that differs, lowest first.
void iterateChangedStates(quint64 now, quint64 old, const std::function<void(quint64)>& callback);

/// It stands for a state, for a skull, or for neither and then has only its `icon`.
struct ConditionIcon {
    QString name;
    QString id;
    QString path;
    QString tooltipBar;
    QString tooltip;
    quint64 state = 0;
    /// Its place in the strip of conditions.
    int clip = 0;
    Skull skull = SkullNone;
    QString icon;
    bool visibleHud = true;
    bool visibleBar = true;
    bool hidden = false;
};

const std::vector<ConditionIcon>& ConditionIcons();
/// By state; of two records with one state, the later.
const std::map<quint64, const ConditionIcon*>& Icons();

enum class combatStates { Physical, Fire, Earth, Energy, Ice, Holy, Death, Healing, Drowning, LifeDrain, ManaDrain };

struct CombatElement {
    QString path;
    QString id;
};

CombatElement clientCombat(combatStates element);

} // namespace velmo
