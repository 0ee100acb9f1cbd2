/*
 * Edits a draft of move indexes beside the saved list, turning positions that count from 1 into
 * list indexes.
 */
#include "game_pokemonmanager/combo.h"

#include "engine/core/record.h"

namespace velmo::manager {

void Combo::setSaved(const QStringList& items)
{
    m_saved.clear();
    for (const QString& item : items) {
        // Items without a positive index are skipped.
        if (const int index = Record(item).integer(1); index > 0)
            m_saved << index;
    }
    undo();
}

QString Combo::positions(int moveIndex) const
{
    QStringList found;
    for (int step = 0; step < m_draft.size(); ++step) {
        // A move may occur more than once: in a draft of 3, 1, 3, move 3 gives "1,3".
        if (m_draft[step] == moveIndex)
            found << QString::number(step + 1);
    }
    return found.join(u',');
}

QString Combo::draftText() const
{
    QStringList steps;
    for (const int index : m_draft)
        steps << QString::number(index);
    // An empty draft is written as "0", not as empty text.
    return steps.isEmpty() ? "0" : steps.join(u',');
}

bool Combo::add(int moveIndex)
{
    if (m_draft.size() >= COMBO_MAX)
        return false;
    m_draft << moveIndex;
    return true;
}

void Combo::remove(int position)
{
    if (has(position))
        m_draft.removeAt(position - 1);
}

void Combo::move(int position, int by)
{
    // The sum is widened first so that a large step cannot overflow; a target outside the list
    // changes nothing. Position 2 moved by -1 swaps indexes 1 and 0.
    if (has(position) && has(qint64{position} + by))
        m_draft.swapItemsAt(position - 1, position + by - 1);
}

} // namespace velmo::manager
