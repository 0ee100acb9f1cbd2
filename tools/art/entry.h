#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <stdexcept>

namespace velmo::art {

/// A mistake in a manifest, or a file that cannot be read or written. It ends the run.
struct Error : std::runtime_error {
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour's name.
QColor parseColor(const QString& text);

/// The value of `name` in a table; `what` names the table's kind in the error.
template<typename Value>
const Value& lookUp(const std::map<QString, Value>& table, const QString& name, const QString& what)
{
    if (const auto found = table.find(name); found != table.end())
        return found->second;
    QStringList known;
    for (const auto& row : table)
        known << row.first;
    throw Error("unknown " + what + " \"" + name + "\" (known: " + known.join(u' ') + ')');
}

/// One object of a manifest. Its errors say where it stands.
class Entry {
public:
    Entry(QString place, QJsonObject values) : m_place(std::move(place)), m_values(std::move(values)) {}

    /// The object `value`, with the keys that it lacks taken from `defaults`.
    Entry child(const QString& name, const QJsonValue& value, const QJsonObject& defaults = {}) const;
    /// Fails on a key that is not among the blank-separated `keys`.
    void allowOnly(const QString& keys) const;
    [[noreturn]] void fail(const QString& problem) const;

    /// Runs `work`, and adds this entry's place to an error that names none.
    template<typename Work>
    auto blame(Work work) const
    {
        try {
            return work();
        } catch (const Error& error) {
            if (QString(error.what()).startsWith(m_place))
                throw;
            fail(error.what());
        }
    }

    const QJsonObject& values() const { return m_values; }
    bool has(const QString& key) const { return m_values.contains(key); }
    QJsonValue operator[](const QString& key) const { return m_values[key]; }
    QString text(const QString& key, const QString& fallback = {}) const;
    double number(const QString& key, double fallback = 0) const;
    int integer(const QString& key, int fallback = 0) const { return qRound(number(key, fallback)); }
    QColor color(const QString& key, const QColor& fallback) const;
    QStringList words(const QString& key) const { return text(key).split(u' ', Qt::SkipEmptyParts); }
    /// A whole number that must lie in the range.
    int bounded(const QString& key, int fallback, int least, int most) const;

private:
    QString m_place;
    QJsonObject m_values;
};

} // namespace velmo::art
