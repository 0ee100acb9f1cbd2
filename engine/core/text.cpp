/*
 * Turns outside text into bounded numbers and shapes text for display. Parsing goes from
 * `parseReal` through `floorToNumber`, which products also pass through, so both end within
 * `MaxNumber` either way. The functions keep no state and answer odd input with a plain value,
 * such as 0, an empty optional or the text unchanged.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <cmath>

namespace velmo {

qint64 floorToNumber(double value)
{
    constexpr auto limit = static_cast<double>(MaxNumber);
    // NaN is sorted out first because it would pass through the clamp, and converting it to an
    // integer is undefined.
    return std::isnan(value) ? 0 : static_cast<qint64>(std::clamp(std::floor(value), -limit, limit));
}

qint64 timesNumber(qint64 count, qint64 each)
{
    return floorToNumber(static_cast<double>(count) * static_cast<double>(each));
}

std::optional<double> parseReal(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Qt reads "inf" and "nan" as valid doubles, hence the second check.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<qint64> parseNumber(QStringView text)
{
    const auto value = parseReal(text);
    return value ? std::optional(floorToNumber(*value)) : std::nullopt;
}

double ratio(double part, double whole)
{
    const double value = whole > 0 ? part / whole : 0;
    // Comparing this way round also turns a NaN into 0.
    return value > 0 ? std::min(value, 1.0) : 0;
}

int cycled(int index, int step, int count)
{
    if (count <= 0)
        return 0;
    // The sum is taken in 64 bits, as two ints could overflow. The remainder keeps the sign of the
    // sum: -4 among 3 gives -1, which becomes 2 below.
    const int place = int((qint64(index) + step) % count);
    return place < 0 ? place + count : place;
}

qsizetype byteLength(QStringView text)
{
    return text.toUtf8().size();
}

QString cutBytes(const QString& text, qsizetype bytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes)
        return text;
    qsizetype end = std::max<qsizetype>(bytes, 0);
    // `end` is below the size here, so the byte looked at is the first one cut off. For "Pokémon"
    // and 4 it is the second byte of é, and `end` goes back to 3.
    while (end > 0 && (utf8[end] & 0xc0) == 0x80) // a continuation byte
        --end;
    return QString::fromUtf8(utf8.first(end));
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString titleCased(QString text)
{
    bool inWord = false;
    for (QChar& character : text) {
        if (!inWord)
            character = character.toUpper();
        // Digits and apostrophes only continue a word, so a letter after a leading digit still
        // gets its capital.
        inWord = character.isLetter() || (inWord && (character.isDigit() || character == u'\''));
    }
    return text;
}

QString groupDigits(QString number, const QString& separator)
{
    const auto isDigit = [](QChar character) { return character.isDigit(); };
    const auto first = std::find_if(number.cbegin(), number.cend(), isDigit);
    const qsizetype begin = first - number.cbegin();
    const qsizetype end = std::find_if_not(first, number.cend(), isDigit) - number.cbegin();
    // Goes from right to left, so that an insertion does not shift the places still to come. With
    // "999999" it inserts at 3 and stops at 0, which keeps a separator from standing before the
    // first digit. Without digits, `begin` equals `end` and nothing happens.
    for (qsizetype at = end - 3; at > begin; at -= 3)
        number.insert(at, separator);
    return number;
}

} // namespace velmo
