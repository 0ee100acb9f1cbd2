/*
 * Splits seconds into calendar-like units and writes them as hours and minutes.
 */
#include "gamelib/duration.h"

#include "gamelib/formatting.h"

namespace velmo {

Duration::Duration(qint64 totalSeconds)
{
    const qint64 total = std::max<qint64>(0, totalSeconds);
    days = total / SecondsPerDay;
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds; `hoursText` folds the day back
    // in and starts with 26h.
    hours = total / SecondsPerHour % 24;
    minutes = total / 60 % 60;
    seconds = total % 60;
}

QString hoursText(qint64 seconds)
{
    const Duration span(seconds);
    return format("%sh %02dm", amountText(span.days * 24 + span.hours), span.minutes);
}

} // namespace velmo
