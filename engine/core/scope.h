#pragma once

#include "engine/core/event.h"
#include "engine/core/scheduler.h"

#include <vector>

namespace velmo {

/// Owns subscriptions and timers, and cancels them, newest first, when it is cleared or destroyed.
/// Keep a returned ticket in a `Subscription` or `Timer` only to end that one thing sooner.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : m_scheduler(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    Ticket own(Subscription subscription);
    Ticket onExit(Action action) { return own(Subscription(std::move(action))); }
    void clear();

    template<typename Handler, typename... Args>
    Ticket on(Event<Args...>& event, Handler handler, Order order = Order::Back,
              const std::source_location& origin = std::source_location::current())
    {
        return own(event.subscribe(std::move(handler), order, origin));
    }

    template<typename Signature>
    Ticket wrap(Hook<Signature>& hook, typename Hook<Signature>::Wrapper wrapper)
    {
        return own(hook.wrap(std::move(wrapper)));
    }

    Ticket after(Millis delay, Action action) { return own(m_scheduler.after(delay, std::move(action))); }
    Ticket every(Millis period, Action action) { return own(m_scheduler.every(period, std::move(action))); }
    Ticket defer(Action action) { return own(m_scheduler.defer(std::move(action))); }

    /// A trigger for `action`: however often it is called within `delay` (by default, within one turn
    /// of the event loop), the action runs once, afterwards. It does nothing once the scope is cleared.
    Action coalesce(Action action, Millis delay = 0ms);

private:
    Scheduler& m_scheduler;
    std::vector<Subscription> m_owned;
};

/// Lets something through at most once in a period.
class Throttle {
public:
    explicit Throttle(Millis period) : m_period(period) {}

    bool allow(Millis now);
    void reset() { m_next = 0ms; }

private:
    Millis m_period;
    Millis m_next{0};
};

} // namespace velmo
