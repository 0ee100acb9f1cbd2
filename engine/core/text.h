#pragma once

#include <QString>

#include <optional>

namespace velmo {

/// Numbers from outside saturate here: a double holds each of them exactly, and sums and products
/// by up to a thousand still fit 64 bits.
inline constexpr qint64 MaxNumber = qint64{1} << 53;

/// Rounds down and saturates at `MaxNumber`; NaN gives 0.
qint64 floorToNumber(double value);

/// `count * each`, saturating at `MaxNumber` either way. Both are at most `MaxNumber`, so the product of doubles is
/// exact wherever it fits.
qint64 timesNumber(qint64 count, qint64 each);

/// A finite decimal number, with optional blanks around it.
std::optional<double> parseReal(QStringView text);
/// As `parseReal`, through `floorToNumber`.
std::optional<qint64> parseNumber(QStringView text);

/// `part / whole` within 0..1; 0 when there is no whole to divide by.
double ratio(double part, double whole);
/// `step` places on from `index` among `count`, going round from the last to the first and back: 0 to count - 1.
int cycled(int index, int step, int count);

/// The length in UTF-8.
qsizetype byteLength(QStringView text);
/// The longest beginning of `text` that fits `bytes` in UTF-8. It never splits a character.
QString cutBytes(const QString& text, qsizetype bytes);

QString capitalized(QString text);
/// Each word begins with a capital: a word is a letter and the letters, digits and apostrophes after it.
QString titleCased(QString text);

/// Puts `separator` between the groups of three of the text's first run of digits.
QString groupDigits(QString number, const QString& separator);

} // namespace velmo
