#pragma once

#include "engine/core/subscription.h"

#include <QCursor>

#include <map>
#include <vector>

class QWindow;

namespace velmo {

class Resources;

/// The pointer's look: the newest pushed cursor, or else the one that the hovered widget asks for.
class Cursors {
public:
    explicit Cursors(QWindow& window) : m_window(window) {}

    /// Reads `path` + ".json", which gives each name a picture beside it and a hot spot.
    void load(const Resources& resources, const QString& path);

    Subscription push(const QString& name);
    /// Empty when none is pushed.
    QString current() const { return m_stack.empty() ? QString() : m_stack.back().second; }
    void setHoverShape(Qt::CursorShape shape);

private:
    void apply();

    QWindow& m_window;
    std::map<QString, QCursor> m_known;
    std::vector<std::pair<int, QString>> m_stack;
    int m_nextId = 0;
    Qt::CursorShape m_hoverShape = Qt::ArrowCursor;
};

} // namespace velmo
