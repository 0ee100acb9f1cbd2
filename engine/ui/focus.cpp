/*
 * Keeps a history of focused widgets and works the current one out from it on demand, inside the
 * newest visible lock. Giving and following change the history, locks narrow the choice, and
 * restore then brings Qt's active focus into line and raises changed if the widget differs from
 * the last one announced.
 */
#include "engine/ui/focus.h"

#include "engine/ui/widget_state.h"

#include <QScopedValueRollback>

namespace velmo {
namespace {

bool canHoldFocus(const Widget& widget)
{
    return widget.isVisible() && widget.isEnabled();
}

Widget throughProxies(const Widget& widget)
{
    const WidgetState* state = WidgetState::find(widget);
    const Widget proxy(state ? state->focusProxy.data() : nullptr);
    return canHoldFocus(proxy) && proxy != widget ? throughProxies(proxy) : widget;
}

void moveToEnd(std::vector<Widget>& widgets, const Widget& widget)
{
    std::erase_if(widgets, [&](const Widget& old) { return !old || old == widget; });
    widgets.push_back(widget);
}

} // namespace

Widget Focus::current() const
{
    const Widget lock = locked();
    for (const Widget& widget : m_history | std::views::reverse) {
        if (canHoldFocus(widget) && (!lock || lock.contains(widget)))
            return throughProxies(widget);
    }
    // When nothing in the history fits, the lock itself gets the keys, or nobody if there is no
    // lock.
    return throughProxies(lock);
}

void Focus::give(const Widget& widget)
{
    Widget inner;
    // The last match wins, so inner is the newest. With the history F1, F2, B and a window W
    // around F1 and F2, giving W the focus leaves F1, B, W, F2.
    for (const Widget& earlier : m_history) {
        if (WidgetState::of(widget)->isWindow && earlier != widget && widget.contains(earlier) && canHoldFocus(earlier))
            inner = earlier;
    }
    moveToEnd(m_history, widget);
    if (inner)
        moveToEnd(m_history, inner);
    restore();
}

void Focus::follow(const Widget& widget)
{
    if (!m_restoring && widget && widget != current() && widget.item()->activeFocusOnTab()) {
        moveToEnd(m_history, widget);
        restore();
    }
}

void Focus::restore()
{
    const Widget widget = current();
    {
        // Moving Qt's focus can lead back into follow, which does nothing while this is set. It is
        // reset before changed is raised.
        const QScopedValueRollback restoring(m_restoring, true);
        if (widget && !widget.item()->hasActiveFocus())
            widget.item()->forceActiveFocus();
        else if (!widget && m_announced)
            m_announced.item()->setFocus(false);
    }
    if (std::exchange(m_announced, widget) != widget)
        changed.raise();
}

Subscription Focus::lockInput(const Widget& widget)
{
    std::erase_if(m_locks, [](const Lock& old) { return !old.widget; });
    const quint64 id = m_nextLock++;
    m_locks.push_back({id, widget});
    widget.raise().focus();
    return Subscription([this, id] {
        std::erase_if(m_locks, [id](const Lock& lock) { return lock.id == id; });
        restore();
    });
}

Widget Focus::locked() const
{
    // A hidden lock is passed over but kept, so it counts again once its widget shows.
    const auto newest = std::ranges::find_if(m_locks.rbegin(), m_locks.rend(),
                                             [](const Lock& lock) { return lock.widget.isVisible(); });
    return newest != m_locks.rend() ? newest->widget : Widget();
}

} // namespace velmo
