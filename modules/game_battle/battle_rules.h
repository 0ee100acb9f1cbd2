#pragma once

#include "engine/world/creature.h"

namespace velmo::battle {

struct Filters {
    bool hidePlayers = false;
    bool hideNpcs = false;
    bool hideMonsters = false;
    /// Hides the players who have none.
    bool hideSkulls = false;
    bool hideParty = false;

    bool admit(const Creature& creature, Position player) const;
};

/// What a row is sorted by: a number, and among equal numbers the name.
struct SortKey {
    qint64 number = 0;
    QByteArray name;

    /// `type` is a value of the setting `sortType`.
    static SortKey of(const Creature& creature, const QString& type, Position player, qint64 firstSeen);

    /// A newcomer goes in front of its equals.
    bool goesBefore(const SortKey& other, bool ascending) const;
};

} // namespace velmo::battle
