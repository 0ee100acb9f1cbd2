#pragma once

#include "engine/core/record.h"
#include "engine/world/outfit.h"

#include <array>

namespace velmo::pokedex {

/// What stands for a species that is not registered.
inline constexpr QLatin1StringView UnknownName("???");

enum class State { Unregistered, Seen, Caught };
State readState(const Record& record, int field);

/// HP, ATK, SP.ATK, DEF, SP.DEF and SPEED, which is not the order of the other windows.
using Stats = std::array<int, 6>;
Stats readStats(const Record& record, int first, int least);

bool isSameName(const QString& one, const QString& other);

struct Species {
    int number = 0;
    QString name;
    Outfit look;
    QString type1;
    QString type2;
    State state = State::Unregistered;
    int generation = 1;

    static Species read(const Record& record);

    bool isRegistered() const { return name != UnknownName; }
};

struct Filter {
    enum class States { All, Seen, Caught, Missing };

    States states = States::All;
    /// 0 is all; otherwise a place in `DexType::all`, from 1.
    int type = 0;
    /// 0 is all.
    int generation = 0;
    /// Trimmed, in lower case.
    QString search;

    /// Both wrap round.
    void stepType(int step);
    void stepGeneration(int step);
    /// Empty for all.
    QString typeKey() const;
    bool passes(const Species& species) const;
};

} // namespace velmo::pokedex
