#pragma once

#include <QStringList>

#include <optional>

namespace velmo::manager {

inline constexpr int COMBO_MAX = 15;

/// A member's saved order of moves, and the player's draft of it. Positions count from 1.
class Combo {
public:
    /// Move indexes.
    using Steps = QList<int>;

    /// Takes the server's list and drops the draft.
    void setSaved(const QStringList& items);

    const Steps& draft() const { return m_draft; }
    bool isDirty() const { return m_draft != m_saved; }
    /// "1,3"; empty when the move is in no step.
    QString positions(int moveIndex) const;
    /// As the server takes it.
    QString draftText() const;

    /// False when it is full.
    bool add(int moveIndex);
    void remove(int position);
    void move(int position, int by);
    void clear() { m_draft.clear(); }
    void undo() { m_draft = m_saved; }

private:
    bool has(qint64 position) const { return position >= 1 && position <= m_draft.size(); }

    Steps m_saved;
    Steps m_draft;
};

} // namespace velmo::manager
