#pragma once

#include "engine/core/record.h"
#include "engine/core/scheduler.h"

namespace velmo::pokemonmoves {

struct Move {
    /// Its place in the server's list, from 1.
    int id = 0;
    QString words;
    /// The level that the Pokémon needs.
    int lvl = 0;
    Millis exhaustion{0};
    /// When its cooldown ends.
    Millis readyAt{0};
    /// It has been bought in the manager.
    bool unlocked = true;

    QString title() const;
    Millis left(Millis now) const { return std::max(readyAt - now, 0ms); }
    /// 100 only when it is ready.
    int recharged(Millis now) const;
    /// The seconds left; empty when it is ready.
    QString countdown(Millis now) const;
};

/// The moves of the Pokémon that is out.
struct MoveList {
    std::vector<Move> spells;
    int pokemonLevel = 0;

    /// The level stays when the message has none.
    void read(const Message& message, Millis now);
    bool isLocked(const Move& move) const { return pokemonLevel < move.lvl; }
    /// The move that a line such as "Pikachu, use Thunder Shock!" orders, or null.
    Move* orderedBy(const QString& line);
    QString details(const Move& move, const QString& type) const;
};

} // namespace velmo::pokemonmoves
