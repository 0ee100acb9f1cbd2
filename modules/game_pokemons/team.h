#pragma once

#include "engine/core/record.h"
#include "gamelib/pokemon_genes.h"

namespace velmo::pokemons {

inline constexpr int TeamSize = 6;

struct Member {
    QString name;
    int level = 1;
    qint64 health = 0;
    qint64 maxHealth = 0;
    /// It is out of its ball.
    bool inUse = false;
    int ballClientId = 0;
    /// Where its ball lies in the team's container; below 0, nowhere.
    int bagIndex = -1;
    QString type1;
    QString type2;
    PokemonGenes genes;

    static Member read(const Record& record);

    /// 0 without a maximum.
    int healthPercent() const;
};

/// A kind of revive that the player carries.
struct Revive {
    int clientId = 0;
    int count = 0;
};

struct Team {
    bool enabled = true;
    /// The filled slots, from 1 to 6.
    std::map<int, Member> members;
    Revive revive;
    Revive maxRevive;

    /// A message headed "TEAM", with a line for each member.
    static Team read(const Message& message);

    /// Null for an empty slot.
    const Member* at(int slot) const;
};

} // namespace velmo::pokemons
