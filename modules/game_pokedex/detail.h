#pragma once

#include "game_pokedex/species.h"

namespace velmo::pokedex {

struct DexMove {
    int level = 0;
    QString name;
    int power = 0;
    /// Seconds.
    double cooldown = 0;
    QString type;
};

struct Evolution {
    /// In the family tree; 0 is the first stage.
    int depth = 0;
    QString name;
    Outfit look;
    QString how;
    State state = State::Unregistered;

    bool isRegistered() const { return name != UnknownName; }
};

struct Drop {
    int itemId = 0;
    QString name;
    QString chance;
    int most = 1;
};

/// After so many missed balls the next one catches.
struct Guarantee {
    int counter = -1;
    int threshold = 0;
    QString rarity;

    bool applies() const { return counter >= 0 && threshold > 0; }
    int missing() const { return threshold - counter; }
    bool isDue() const { return missing() <= 1; }
};

/// All that the server tells of one species or form.
struct Detail {
    Species species;
    QString baseName;
    qint64 experience = 0;
    Stats stats{};
    qint64 ballsThrown = 0;
    qint64 catches = 0;
    QString abilityName;
    QString abilityDesc;
    QString fieldAbilities;
    Guarantee guarantee;
    QStringList forms;
    std::vector<DexMove> moves;
    std::vector<Evolution> family;
    std::vector<Drop> drops;

    struct Summary {
        QString brief;
        QString full;
    };

    static Detail read(const Message& message);

    /// What it evolves into next.
    Summary evoSummary() const;
    /// The form's name without that of its species.
    QString formLabel(const QString& form) const;
    QString guaranteeTooltip() const;

private:
    void readHead(const Record& record);
};

} // namespace velmo::pokedex
