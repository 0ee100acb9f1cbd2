#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace velmo {

/// Who gets the keys. When that widget goes, the focus returns to the one that had it before.
class Focus {
public:
    Widget current() const;
    /// A window gives the focus back to the widget inside it that had it last.
    void give(const Widget& widget);
    /// Notes a change that Qt made by itself, such as a Tab.
    void follow(const Widget& widget);
    /// Finds the focus a new home after its widget was hidden, disabled or destroyed.
    void restore();

    /// While the widget is visible, only it takes keys and the mouse. Each lock is released alone, so a lock of the
    /// same widget that replaces an older one outlives the older one's release.
    Subscription lockInput(const Widget& widget);
    Widget locked() const;

    Event<> changed;

private:
    /// Newest last.
    std::vector<Widget> m_history;
    struct Lock {
        quint64 id;
        Widget widget;
    };
    /// Newest last.
    std::vector<Lock> m_locks;
    quint64 m_nextLock = 0;
    Widget m_announced;
    bool m_restoring = false;
};

} // namespace velmo
