/*
 * Cuts channel texts into records and fields, reads typed values from them, and builds records to
 * send. `Message` splits lines, `Record` splits fields, and the number readers all go through
 * `optionalNumber` or `parseReal`, so bad input ends in the fallback. Going out, `joinFields`
 * cleans each field before it adds the separators. `PartJoiner` is the one type here that keeps
 * state between calls.
 */
#include "engine/core/record.h"

#include "engine/core/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

constexpr int MaxInteger = 1'000'000'000;

std::vector<Record> toRecords(const QStringList& lines, QChar separator)
{
    std::vector<Record> records;
    records.reserve(lines.size());
    for (const QString& line : lines)
        records.emplace_back(line, separator);
    return records;
}

bool breaksRecord(QChar character)
{
    return character == u'|' || character == u'\n' || character == u'\r';
}

} // namespace

Record::Record(const QString& line, QChar separator) : m_fields(line.split(separator)), m_separator(separator) {}

QString Record::text(int field, const QString& fallback) const
{
    return has(field) ? m_fields[field - 1] : fallback;
}

QString Record::filledText(int field, const QString& fallback) const
{
    const QString value = text(field);
    return value.isEmpty() ? fallback : value;
}

QString Record::rest(int field) const
{
    return has(field) ? m_fields.mid(field - 1).join(m_separator) : QString();
}

qint64 Record::number(int field, qint64 fallback) const
{
    return optionalNumber(field).value_or(fallback);
}

std::optional<qint64> Record::optionalNumber(int field) const
{
    return parseNumber(text(field));
}

double Record::real(int field, double fallback) const
{
    constexpr auto limit = static_cast<double>(MaxNumber);
    return std::clamp(parseReal(text(field)).value_or(fallback), -limit, limit);
}

int Record::integer(int field, int fallback) const
{
    // Two such values add up to at most 2,000,000,000, below the `int` limit of 2,147,483,647.
    return bounded(field, -MaxInteger, MaxInteger, fallback);
}

int Record::bounded(int field, int lowest, int highest, int fallback) const
{
    // The fallback is clamped as well: with a range of 1 to 10 and a fallback of 0, an absent
    // field gives 1.
    return static_cast<int>(std::clamp<qint64>(number(field, fallback), lowest, highest));
}

bool Record::flag(int field, bool fallback) const
{
    // Only the opposite digit overrides the fallback; an absent, empty or odd field such as "7"
    // gives the fallback.
    return fallback ? text(field) != u"0" : text(field) == u"1";
}

QStringList Record::list(int field, QChar separator) const
{
    return text(field).split(separator, Qt::SkipEmptyParts);
}

std::vector<Record> Record::records(int field, QChar between, QChar within) const
{
    return toRecords(list(field, between), within);
}

std::vector<Record> Message::records() const
{
    return toRecords(m_text.split(u'\n', Qt::SkipEmptyParts), u'|');
}

void readLines(const Message& message, std::initializer_list<std::pair<QString, LineReader>> readers)
{
    for (const Record& record : message.records()) {
        const QString tag = record.tag();
        // With the same tag listed twice, the first reader wins. Readers run in the order of the
        // lines, not of the list.
        const auto reader =
            std::find_if(readers.begin(), readers.end(), [&](const auto& entry) { return entry.first == tag; });
        if (reader != readers.end())
            reader->second(record);
    }
}

QStringList Message::commaList() const
{
    QStringList items = m_text.split(u',');
    // Drops what follows the last comma: " x,y, z," splits into " x", "y", " z" and "", and a text
    // without a comma gives an empty list.
    items.removeLast();
    // Blanks after a comma are skipped, and so are those that open the message, as if a comma stood before it.
    for (QString& item : items) {
        item.erase(item.cbegin(), std::find_if_not(item.cbegin(), item.cend(), [](QChar c) { return c.isSpace(); }));
    }
    items.removeAll(QString());
    return items;
}

std::optional<QString> PartJoiner::joinParts(const QString& text)
{
    static const QRegularExpression header("\\A@P\\|([0-9]+)\\|([0-9]+)\n");
    const auto match = header.match(text);
    if (!match.hasMatch())
        return text;

    const qint64 index = parseNumber(match.capturedView(1)).value_or(MaxNumber);
    const qint64 total = parseNumber(match.capturedView(2)).value_or(MaxNumber);
    // A first part starts a new message, so leftovers of an unfinished one are dropped.
    if (index == 1)
        m_pendingParts.clear();
    m_pendingParts[index] = text.sliced(match.capturedEnd());
    // The part with the highest index decides: when it arrives, the message is complete or given
    // up.
    if (index < total)
        return std::nullopt;

    QStringList bodies;
    // The exchange empties the store whatever the result. The map sorts by index, so parts that
    // came as 1, 3, 2, 4 still join in order.
    for (const auto& [number, body] : std::exchange(m_pendingParts, {})) {
        if (number >= 1 && number <= total)
            bodies << body;
    }
    // A missing part makes the count too small, and the whole message is dropped rather than
    // returned with a gap.
    return bodies.size() == total ? std::optional(bodies.join(u'\n')) : std::nullopt;
}

QString freeText(QString text)
{
    std::replace_if(text.begin(), text.end(), breaksRecord, u' ');
    return text;
}

QString searchText(QString text, qsizetype limit)
{
    text.removeIf(breaksRecord);
    text.truncate(limit);
    // The cut may fall inside a character of two code units; its first half alone would be invalid
    // text, so the result is one unit shorter.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

QString joinFields(std::initializer_list<FormatArg> fields)
{
    QStringList texts;
    for (const FormatArg& field : fields)
        texts << freeText(field.text());
    return texts.join(u'|');
}

} // namespace velmo
