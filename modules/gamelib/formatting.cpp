/*
 * Turns amounts, durations, counts and long strings into display text, and rounds decimals. No
 * state is shared, so each result depends on the arguments alone. Amounts get their separators
 * from `groupDigits`, and durations are split by integer division, which drops what is left over.
 */
#include "gamelib/formatting.h"

#include "engine/core/text.h"

#include <cmath>

namespace velmo {

QString comma_value(const FormatArg& value)
{
    return groupDigits(value.text(), ",");
}

QString formatMoney(qint64 amount, const QString& separator)
{
    return groupDigits(QString::number(amount), separator);
}

// `normalized` wins when both flags are set. For 1,500,000 the result is "1,500,000" with no flag,
// "1,500 k" with `shortValue` and "1 kk" with `normalized`, as the division cuts the rest off.
// Negative amounts stay below both limits and are written out in full.
QString convertLongGold(qint64 amount, bool shortValue, bool normalized)
{
    const qint64 millionsFrom = normalized ? 1'000'000 : shortValue ? 10'000'001 : 1'000'000'000;
    const qint64 thousandsFrom = normalized ? 10'000 : shortValue ? 1'000'001 : 100'000'000;
    if (amount >= millionsFrom)
        return comma_value(amount / 1'000'000) + " kk";
    if (amount >= thousandsFrom)
        return comma_value(amount / 1'000) + " k";
    return comma_value(amount);
}

QString formatTimeBySeconds(qint64 seconds)
{
    return formatTimeByMinutes(seconds / 60);
}

QString formatTimeByMinutes(qint64 minutes)
{
    return format("%02d:%02d", minutes / 60, minutes % 60);
}

QString clockText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    return seconds >= 3600 ? format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60)
                           : format("%d:%02d", seconds / 60, seconds % 60);
}

QString resetClockText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    return format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString minutesText(qint64 seconds, int minuteDigits)
{
    seconds = std::max<qint64>(seconds, 0);
    return format("%s:%02d", QString::number(seconds / 60).rightJustified(minuteDigits, u'0'), seconds % 60);
}

QString dexNumberText(int number)
{
    return format("#%03d", number);
}

QString short_text(const QString& text, int limit, const QString& mark)
{
    // Lengths are in bytes, not characters, and the mark counts towards the limit: 20 with "..."
    // leaves 17 bytes of text.
    return byteLength(text) <= limit ? text : cutBytes(text, std::max<qsizetype>(limit - byteLength(mark), 0)) + mark;
}

QString setStringColor(const QString& text, const QString&)
{
    return text;
}

double cround(double value, double step)
{
    return std::floor(value / step) * step;
}

double roundToTwoDecimalPlaces(double value)
{
    // Halves go up, also below zero: 0.125 gives 0.13 and -0.125 gives -0.12.
    return std::floor(value * 100 + 0.5) / 100;
}

QString badgeText(qint64 count)
{
    if (count <= 0)
        return {};
    return count > 99 ? QString("99+") : QString::number(count);
}

} // namespace velmo
