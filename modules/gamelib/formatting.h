#pragma once

#include "engine/core/format.h"

namespace velmo {

/// A number or a text, with commas between the groups of three of its first run of digits.
QString comma_value(const FormatArg& value);
QString formatMoney(qint64 amount, const QString& separator);
/// How the game's own windows write an amount: "1.234.567".
inline QString amountText(qint64 amount)
{
    return formatMoney(amount, ".");
}
/// With commas, and in " k" or " kk" once it is long; either flag makes that happen sooner.
QString convertLongGold(qint64 amount, bool shortValue = false, bool normalized = false);

/// "HH:MM"
QString formatTimeBySeconds(qint64 seconds);
QString formatTimeByMinutes(qint64 minutes);
/// A countdown: "M:SS", or "H:MM:SS" from an hour on. It stops at 0.
QString clockText(qint64 seconds);
/// A countdown to a server's reset, hours always shown: "08:20:00", "100:00:00". It stops at 0.
QString resetClockText(qint64 seconds);
/// A countdown without hours: "03:05", "120:00". It stops at 0.
QString minutesText(qint64 seconds, int minuteDigits = 2);

/// A number in the Pokédex: "#025".
QString dexNumberText(int number);
/// A count on a badge: "99+" above 99, and empty for none, which hides the badge.
QString badgeText(qint64 count);

/// At most `limit` bytes, ending in `mark` when it was cut.
QString short_text(const QString& text, int limit = 20, const QString& mark = "...");
/// Texts are always plain, so the text comes back unchanged.
QString setStringColor(const QString& text, const QString& color);

/// Down to a multiple of `step`.
double cround(double value, double step);
double roundToTwoDecimalPlaces(double value);

} // namespace velmo
