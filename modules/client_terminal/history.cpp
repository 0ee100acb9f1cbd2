/*
 * Keeps a bounded list of commands with a cursor that walks back through it, and finds the common
 * start of several names.
 */
#include "client_terminal/history.h"

namespace velmo::terminal {

void History::add(const QString& command)
{
    m_position = 0;
    // Repeating the newest command adds nothing, though an older duplicate stays.
    if (!m_entries.endsWith(command))
        m_entries << command;
    if (m_entries.size() > MaxHistory)
        m_entries = m_entries.last(MaxHistory);
}

QString History::walk(int steps)
{
    // The position counts back from the end. With 3 entries, 1 reads index 2 and 3 reads index 0,
    // while 0 reads index 3, which is out of range and gives the empty text.
    m_position = std::clamp(m_position + steps, 0, int(m_entries.size()));
    return m_entries.value(m_entries.size() - m_position);
}

QString commonBeginning(const QStringList& names)
{
    QString shared = names.value(0);
    // Each name cuts the text at its first difference, so "reload" and "rename" leave "re". No
    // names give an empty text.
    for (const QString& name : names)
        shared.truncate(std::ranges::mismatch(std::as_const(shared), name).in2 - name.begin());
    return shared;
}

} // namespace velmo::terminal
