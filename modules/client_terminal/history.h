#pragma once

#include <QStringList>

namespace velmo::terminal {

/// The commands that were run, oldest first, and the place of a walk through them.
class History {
public:
    static constexpr int MaxHistory = 1000;

    explicit History(QStringList entries = {}) : m_entries(std::move(entries)) {}

    /// Ends a walk.
    void add(const QString& command);
    /// Steps back in time, or forward with a negative count. Past the newest entry it gives the empty text.
    QString walk(int steps);

    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
    int m_position = 0;
};

/// The longest beginning that all the names share.
QString commonBeginning(const QStringList& names);

} // namespace velmo::terminal
