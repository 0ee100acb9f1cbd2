#pragma once

#include <QtGlobal>

#include <optional>

namespace velmo::storage {

/// The first of two clicks. Unlike `TwoClick` it runs no timer, so a button keeps its text until it is drawn again.
class ClickMark {
public:
    /// Times are seconds of the wall clock.
    explicit ClickMark(qint64 patience) : m_patience(patience) {}

    bool holds(qint64 subject) const { return m_subject == subject; }
    bool isFresh(qint64 subject, qint64 now) const { return holds(subject) && now - m_markedAt <= m_patience; }
    void drop() { m_subject.reset(); }

    /// True for the second click, which drops the mark; any other click sets it.
    bool confirms(qint64 subject, qint64 now)
    {
        const bool second = isFresh(subject, now);
        m_subject = second ? std::nullopt : std::optional(subject);
        m_markedAt = now;
        return second;
    }

private:
    qint64 m_patience;
    std::optional<qint64> m_subject;
    qint64 m_markedAt = 0;
};

} // namespace velmo::storage
