/*
 * Holds subscriptions in the order they were added and cancels them from the back.
 */
#include "engine/core/scope.h"

namespace velmo {

Ticket Scope::own(Subscription subscription)
{
    // Finished timers make room before the list grows.
    if (m_owned.size() == m_owned.capacity())
        std::erase_if(m_owned, [](const Subscription& owned) { return !owned.active(); });
    return m_owned.emplace_back(std::move(subscription)).ticket();
}

void Scope::clear()
{
    while (!m_owned.empty()) {
        // Taken off the list before it is cancelled, so an undo action may add to the scope or
        // clear it; what it adds is cancelled too.
        Subscription newest = std::move(m_owned.back());
        m_owned.pop_back();
        guarded([&] { newest.cancel(); });
    }
}

Action Scope::coalesce(Action action, Millis delay)
{
    const auto timer = std::make_shared<Timer>();
    const Ticket lifetime = onExit([timer] { timer->cancel(); });
    return [&scheduler = m_scheduler, timer, lifetime, action = std::move(action), delay] {
        // Calls made while a run is pending are absorbed by it.
        if (lifetime.link->active() && !timer->active())
            *timer = scheduler.after(delay, action);
    };
}

bool Throttle::allow(Millis now)
{
    if (now < m_next)
        return false;
    // With a period of 100 ms, a pass at 0 refuses 50 and allows 100.
    m_next = now + m_period;
    return true;
}

} // namespace velmo
