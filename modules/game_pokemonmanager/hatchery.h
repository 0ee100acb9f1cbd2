#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

#include <array>

namespace velmo::manager {

inline constexpr qint64 incubatorDuration = 86400;
inline constexpr qint64 DefaultStepLimit = 10000;

struct IncubatorKind {
    int itemId;
    qint64 duration;
    const char* name;
    const char* image;
    Color color;
    const char* chip;
};

inline constexpr std::array<IncubatorKind, 4> incubatorItems{
    {{39335, 86400, "24 Hrs", "incub01_01", Color::rgb(0x9bb6dc), "incubChip24h"},
     {39336, 43200, "12 Hrs", "incub02_02", Color::rgb(0x55aaff), "incubChip12h"},
     {39337, 28800, "8 Hrs", "incub03_03", Color::rgb(0xffd34d), "incubChip8h"},
     {39338, 300, "5 MIN", "incub03_04", Color::rgb(0xff5c5c), "incubChip5min"}}};

struct Incubator {
    enum State { Locked, Free, Incubating, Ready };

    bool unlocked = false;
    qint64 cost = 0;
    qint64 eggId = 0;
    qint64 startedAt = 0;
    qint64 incubatorId = 0;
    qint64 duration = incubatorDuration;
    QString crecheName;

    /// Both take the server's time.
    qint64 elapsed(qint64 now) const { return std::max<qint64>(0, now - startedAt); }
    State state(qint64 now) const;
    /// Null when neither its id nor its duration is of a known kind.
    const IncubatorKind* kind() const;
};

struct CrecheEgg {
    QString id;
    QString species;
    int clientId = 0;
    qint64 pct = 0;
    QString gender;
};

struct StepEgg {
    qint64 eggId = 0;
    qint64 steps = 0;
    qint64 limit = DefaultStepLimit;

    bool isPlaced() const { return eggId > 0; }
    bool isReady() const { return isPlaced() && steps >= limit; }
};

/// The incubators, the step egg, and what the player carries for them.
struct Hatchery {
    std::array<Incubator, 6> incubators{
        {{.unlocked = true}, {.cost = 250}, {.cost = 400}, {.cost = 550}, {.cost = 700}, {.cost = 850}}};
    /// Both in the order of `incubatorItems`.
    std::array<qint64, incubatorItems.size()> incubatorCounts{};
    std::array<int, incubatorItems.size()> incubatorClientIds{};
    qint64 pokeEggCount = 0;
    int pokeEggClientId = 0;
    std::vector<CrecheEgg> crecheEggs;
    /// The id of a daycare egg; empty for the random egg.
    QString incubEggChoice;
    qint64 incubatorServerOffset = 0;
    StepEgg stepEgg;

    /// An INCUBATOR_STATE; `now` is the client's time.
    void readSlot(const Record& record, qint64 now);
    /// An INCUBATOR_EGG_COUNT.
    void readStock(const Record& record);
    /// An INCUBATOR_CRECHE_LIST.
    void readEggs(const Record& record);
    /// A STEPEGG_STATE.
    void readStepEgg(const Record& record);
};

QString formatIncubatorTime(qint64 seconds);

} // namespace velmo::manager
