#pragma once

#include "engine/core/subscription.h"

#include <source_location>
#include <type_traits>
#include <vector>

namespace velmo {

/// Where a new handler joins the others: after them, before them, or among the last, which run after every other
/// and suit a safety net such as hiding what the handlers before it may still want to see.
enum class Order { Back, Front, Last };

/// Runs `action`; an exception out of it is logged and the client goes on. False when it threw.
bool guarded(const Action& action);

/// Watches every event handler of the process run, for diagnosis.
class EventTracer {
public:
    virtual ~EventTracer() = default;
    /// Asked once for each raised event that has handlers.
    virtual bool shouldTrace() = 0;
    virtual void enter(const std::source_location& handler) = 0;
    virtual void leave() = 0;

    Subscription install();
};

namespace detail {

struct Slot : Link {
    std::source_location origin;
    bool last = false;
};

/// The part of `Event` and `Hook` that does not depend on their argument types.
class SlotList {
public:
    Subscription add(std::shared_ptr<Slot> slot, Order order, const std::source_location& origin);
    /// A copy, so that handlers may subscribe and cancel while it is walked.
    std::vector<std::shared_ptr<Slot>> snapshot() const;
    void runAll(const std::function<void(Slot&)>& run) const;
    bool empty() const;

private:
    std::vector<std::shared_ptr<Slot>> m_slots;
};

template<typename Signature>
struct TypedSlot : Slot {
    std::function<Signature> handler;
};

} // namespace detail

/// Handlers run in order. One that is added during a raise waits for the next; one that is cancelled
/// is skipped; one that throws is logged. A handler takes all the arguments or none.
template<typename... Args>
class Event {
public:
    template<typename Handler>
    Subscription subscribe(Handler handler, Order order = Order::Back,
                           const std::source_location& origin = std::source_location::current())
    {
        auto slot = std::make_shared<Slot>();
        if constexpr (std::is_invocable_v<Handler&, const Args&...>)
            slot->handler = std::move(handler);
        else
            slot->handler = [handler = std::move(handler)](const Args&...) mutable { handler(); };
        return m_slots.add(std::move(slot), order, origin);
    }

    void raise(const Args&... args) const
    {
        if (!m_slots.empty())
            m_slots.runAll([&](detail::Slot& slot) { static_cast<Slot&>(slot).handler(args...); });
    }

    bool hasHandlers() const { return !m_slots.empty(); }

private:
    using Slot = detail::TypedSlot<void(const Args&...)>;
    detail::SlotList m_slots;
};

template<typename Signature>
class Hook;

/// An operation that other modules may wrap. The newest link runs first and decides whether, and with
/// which arguments, to call `next`. Links can be removed in any order.
template<typename Result, typename... Args>
class Hook<Result(Args...)> {
public:
    using Next = std::function<Result(Args...)>;
    using Wrapper = std::function<Result(const Next& next, Args...)>;

    explicit Hook(Next base) : m_base(std::move(base)) {}

    Subscription wrap(Wrapper wrapper, const std::source_location& origin = std::source_location::current())
    {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(wrapper);
        return m_slots.add(std::move(slot), Order::Front, origin);
    }

    Result operator()(Args... args) const { return run(m_slots.snapshot(), 0, args...); }

private:
    using Slot = detail::TypedSlot<Result(const Next&, Args...)>;

    Result run(const std::vector<std::shared_ptr<detail::Slot>>& links, size_t index, Args... args) const
    {
        while (index < links.size() && !links[index]->active())
            ++index;
        if (index == links.size())
            return m_base(args...);
        const Next next = [&](Args... passed) { return run(links, index + 1, passed...); };
        return static_cast<Slot&>(*links[index]).handler(next, args...);
    }

    Next m_base;
    detail::SlotList m_slots;
};

} // namespace velmo
