#pragma once

#include "engine/core/format.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmo {

/// One line of a channel text, cut into fields. Fields count from 1, the tag included; empty ones count.
class Record {
public:
    explicit Record(const QString& line, QChar separator = u'|');

    QString tag() const { return text(1); }
    int size() const { return static_cast<int>(m_fields.size()); }
    bool has(int field) const { return field >= 1 && field <= size(); }

    /// An absent field gives `fallback`; an empty one stays empty.
    QString text(int field, const QString& fallback = {}) const;
    /// An absent or empty field gives `fallback`.
    QString filledText(int field, const QString& fallback) const;
    /// This field and all after it, with their separators.
    QString rest(int field) const;

    /// Numbers give `fallback` when absent, empty, not a number, NaN or infinite. Whole ones are
    /// rounded down; all saturate at `MaxNumber`.
    qint64 number(int field, qint64 fallback = 0) const;
    std::optional<qint64> optionalNumber(int field) const;
    double real(int field, double fallback = 0) const;
    /// A number that saturates at a billion, so that two of them can be added as `int`.
    int integer(int field, int fallback = 0) const;
    /// A number for loops, indices and sizes.
    int bounded(int field, int lowest, int highest, int fallback = 0) const;

    /// True for "1"; with a true `fallback`, for anything but "0".
    bool flag(int field, bool fallback = false) const;

    /// The non-empty runs between the separators of a field.
    QStringList list(int field, QChar separator = u',') const;
    /// A field such as "7:2;9:1", as records.
    std::vector<Record> records(int field, QChar between, QChar within) const;

private:
    QStringList m_fields;
    QChar m_separator;
};

/// A whole channel text.
class Message {
public:
    explicit Message(QString text) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }
    /// The text as one record, line feeds and all.
    Record record() const { return Record(m_text); }
    /// The first line, which names what the rest holds; an empty first line gives an empty record.
    Record head() const { return Record(m_text.section(u'\n', 0, 0)); }
    /// One record for each line that is not empty.
    std::vector<Record> records() const;
    /// The old form " x,y, z,": an item counts only with the comma after it, and blanks before it are skipped.
    QStringList commaList() const;

private:
    QString m_text;
};

/// Reads a message of several lines: each line goes to the reader of its tag, and lines of any other tag are skipped.
using LineReader = std::function<void(const Record&)>;
void readLines(const Message& message, std::initializer_list<std::pair<QString, LineReader>> readers);

/// Joins a long message that arrives as parts headed "@P|index|total".
class PartJoiner {
public:
    /// The whole message, when `text` is one or completes one.
    std::optional<QString> joinParts(const QString& text);

private:
    std::map<qint64, QString> m_pendingParts;
};

/// Typed text made safe for a field: "|" and line ends become blanks.
QString freeText(QString text);
/// A search text or an identifier: "|" and line ends are removed, and it is cut to `limit` characters.
QString searchText(QString text, qsizetype limit = 30);

QString joinFields(std::initializer_list<FormatArg> fields);

/// A record for the server. Every field goes through `freeText`, so none can add a field or a line.
template<typename... Fields>
QString request(const Fields&... fields)
{
    return joinFields({FormatArg(fields)...});
}

} // namespace velmo
