#pragma once

#include "engine/core/record.h"

#include <array>

namespace velmo::storage {

struct ForgeSpecies {
    QString name;
    qint64 count = 0;
    bool ready = false;
};

struct ForgeCandidate {
    qint64 key = 0;
    qint64 level = 0;
    int ivPct = -1;
    bool marked = false;
    bool isBase = false;
    QString tooltip;
};

struct ForgeAttribute {
    QString name;
    qint64 best = 0;
    qint64 common = 0;
    qint64 perfect = 0;
    qint64 highest = 0;
};

struct ForgeCost {
    QString currency;
    qint64 price = 0;
    qint64 balance = 0;
    int clientId = 0;

    bool isAffordable() const { return balance >= price; }
};

/// The Forge as the server keeps it.
struct ForgeState {
    std::vector<ForgeSpecies> species;
    std::vector<ForgeCandidate> candidates;
    std::vector<ForgeAttribute> attributes;
    std::vector<ForgeCost> costs;
    /// Empty while no species is chosen.
    QString current;
    qint64 marked = 0;
    qint64 required = 10;
    qint64 perfectChance = 0;
    double shinyChance = 0;
    bool hasShiny = false;

    /// One line each: "FS", "FP", "FA", "FC" and "FX".
    void readSpecies(const Record& record);
    void readCandidate(const Record& record);
    void readAttribute(const Record& record);
    void readCost(const Record& record);
    void readCurrent(const Record& record);

    /// `wanted` while the player can pay in it, or else the first in which they can.
    std::optional<QString> settleCurrency(const std::optional<QString>& wanted) const;
};

} // namespace velmo::storage
