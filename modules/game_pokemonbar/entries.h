#pragma once

#include "engine/world/outfit.h"
#include "game_pokemons/team.h"

#include <QHash>

namespace velmo {
class Creature;
struct Position;
} // namespace velmo

namespace velmo::pokemonbar {

/// One card of the bar.
struct Entry : pokemons::Member {
    /// Its place among the filled slots, from 1: the number that "!p" takes.
    int order = 0;
    /// 0 when the server has told only its name.
    int slot = 0;
    std::optional<int> livePercent;

    bool isNameOnly() const { return slot == 0; }
    /// Nothing while it is not known.
    std::optional<int> percent() const;
    bool isFainted() const { return percent() == 0 && !inUse; }
    void setLiveHealth(int percent);
    QString tooltip() const;
};

/// What the bar knows of the team.
struct Roster {
    std::vector<Entry> entries;
    /// By the species' name in lower case.
    QHash<QString, Outfit> looks;
    bool hasTeamData = false;

    void setTeam(const pokemons::Team& team);
    /// Once there is team data, it only renames.
    void readNames(const Message& message);
    /// The entry whose Pokémon the creature is, or null.
    Entry* entryOf(const Creature& creature, Position player);
};

} // namespace velmo::pokemonbar
