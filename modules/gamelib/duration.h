#pragma once

#include <QString>

namespace velmo {

inline constexpr qint64 SecondsPerHour = 3600;
inline constexpr qint64 SecondsPerDay = 24 * SecondsPerHour;

/// A span of time in the units in which it is written. A negative one is empty.
struct Duration {
    explicit Duration(qint64 totalSeconds);

    qint64 days;
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

/// "2h 05m", "1.234h 00m"
QString hoursText(qint64 seconds);

} // namespace velmo
