#pragma once

#include "engine/core/record.h"
#include "gamelib/pokemon_genes.h"

namespace velmo::daycare {

struct Pokemon {
    /// In the team, or in the daycare.
    int slot = 0;
    QString name;
    qint64 level = 1;
    PokemonGenes genes;
    std::vector<int> ivs;
    /// Such as "Fogo/Voador".
    QString types;
    QString nature;
    /// Out of its ball.
    bool busy = false;

    static Pokemon read(const Record& record);
};

struct PairStatus {
    bool canBreed = false;
    QString text;
    /// Below 0 there is no countdown.
    qint64 secondsLeft = -1;

    bool isReady() const { return canBreed && secondsLeft == 0; }
    bool isCounting() const { return canBreed && secondsLeft > 0; }
};

struct Accelerator {
    qint64 index = 0;
    QString name;
    bool instant = false;
    int clientId = 0;
    qint64 count = 0;
};

struct Egg {
    QString id;
    QString species;
    QString type;
    qint64 walked = 0;
    qint64 needed = 1;
    int ivPct = 0;
    QString gender;
    int clientId = 0;

    bool isReady() const { return walked >= needed; }
    /// The species with its sex, if it has one.
    QString hatchling() const;
    QString tooltip() const;
};

/// The daycare as the server last reported it, with the countdowns moved on since.
struct DaycareState {
    /// Away from the keeper, eggs can only be watched and hatched.
    bool atNpc = false;
    int unlockedPairs = 1;
    int pairs = 1;
    QString unlockText;
    qint64 eggsCarried = 0;
    qint64 mostEggs = 6;
    qint64 eggFee = 0;
    qint64 breedingTime = 86400;
    qint64 donate = 0;

    std::map<int, PairStatus> statuses;
    std::map<int, QString> prices;
    std::map<int, Pokemon> careSlots;
    std::vector<Accelerator> accelerators;
    std::vector<Pokemon> team;
    std::vector<Egg> eggs;

    static DaycareState read(const Message& message);

    PairStatus status(int pair) const;
    QString price(int pair) const;
    bool isLocked(int pair) const { return pair > unlockedPairs; }
    /// `side` is 1 or 2. Null for an empty slot.
    const Pokemon* inCare(int pair, int side) const;
    bool eggLimitReached() const { return mostEggs > 0 && eggsCarried >= mostEggs; }
    void countDown();
};

/// "2h 05m" from an hour on, and "04:09" below.
QString countdownText(qint64 seconds);

} // namespace velmo::daycare
