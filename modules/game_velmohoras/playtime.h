#pragma once

#include "engine/core/record.h"

#include <QStringList>

namespace velmo::velmohoras {

/// The last state the server sent about the time played.
struct Playtime {
    qint64 min = 0;
    qint64 points = 0;
    qint64 today = 0;
    qint64 max = 0;
    qint64 total = 0;
    qint64 streak = 0;
    bool afk = false;
    bool cap = false;
    qint64 marcoH = 0;
    QString marcoNome;
    qint64 perHour = 0;
    QStringList prizes;

    static Playtime read(const Record& record);

    /// "proximo premio em 12 min", or that today's limit is reached.
    QString nextPrize() const;
    /// How much of the hour has been played.
    double hourRatio() const { return double(std::clamp<qint64>(min, 0, 60)) / 60; }
};

} // namespace velmo::velmohoras
