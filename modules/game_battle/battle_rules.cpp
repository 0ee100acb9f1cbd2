/*
 * Decides which creatures the battle list may hold and which of two rows stands first. The sort
 * key puts every sort type into one number and falls back on the name, so a single comparison
 * serves them all.
 */
#include "game_battle/battle_rules.h"

#include "gamelib/constants.h"
#include "gamelib/creature_marks.h"
#include "gamelib/positions.h"

namespace velmo::battle {

bool Filters::admit(const Creature& creature, Position player) const
{
    if (creature.isLocalPlayer() || !creature.position.isValid() || creature.position.z != player.z)
        return false;
    const bool hidden = (hidePlayers && creature.isPlayer()) || (hideNpcs && creature.isNpc())
                        || (hideMonsters && creature.isMonster())
                        || (hideSkulls && creature.isPlayer() && creature.skull == SkullNone)
                        || (hideParty && creature.shield > ShieldWhiteBlue);
    return !hidden && canBeSeen(creature);
}

SortKey SortKey::of(const Creature& creature, const QString& type, Position player, qint64 firstSeen)
{
    // Lowering the name makes the comparison ignore case; the bytes are then compared in UTF-8
    // order.
    SortKey key{.name = creature.name.toLower().toUtf8()};
    if (type == u"distance")
        key.number = stepsBetween(creature.position, player);
    else if (type == u"age")
        key.number = firstSeen;
    else if (type == u"health")
        key.number = creature.healthPercent;
    return key;
}

bool SortKey::goesBefore(const SortKey& other, bool ascending) const
{
    // Health 40 against 90 gives -50: in front when ascending, behind when descending. Zero passes
    // both ways, and descending reverses the names among equal numbers too.
    const qint64 order = number != other.number ? number - other.number : name.compare(other.name);
    return ascending ? order <= 0 : order >= 0;
}

} // namespace velmo::battle
