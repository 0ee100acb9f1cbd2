#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

namespace velmo::ranked {

struct Tier {
    QLatin1StringView key;
    QLatin1StringView name;
    Color color;
    qint64 minimum;

    /// An unknown key gives a tier without key and name, in the colour of plain text.
    static Tier of(const QString& key);

    bool isKnown() const { return !key.isEmpty(); }
    /// In the module's `folder`.
    QString emblem(const QString& folder) const;
};

/// The player's standing in the season.
struct RankedInfo {
    qint64 season;
    qint64 remaining;
    qint64 points;
    Tier tier;
    QString tierName;
    /// 0 at the top tier.
    qint64 nextMin;
    qint64 wins;
    qint64 losses;
    qint64 draws;
    qint64 position;
    QString state;
    qint64 queueSecs;
    qint64 rooms;
    int teamSize;
    qint64 minutes;

    static RankedInfo read(const Record& record);

    /// How far it is from this tier to the next, from 0 to 1.
    double progress() const;
    QString remainingText() const;
};

/// The records of a list message that have this tag and at least so many fields.
std::vector<Record> rowsOf(const Message& message, const QString& tag, int fields = 1);

} // namespace velmo::ranked
