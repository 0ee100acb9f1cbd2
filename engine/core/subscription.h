#pragma once

#include <functional>
#include <memory>

namespace velmo {

using Action = std::function<void()>;

/// The shared state behind anything that can be cancelled: a handler, a timer, a key binding.
class Link {
public:
    explicit Link(Action onCancel = {});
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link();

    virtual bool active() const { return m_active; }
    void cancel();

    /// How many links of the process have not been cancelled; leak tests compare it.
    static int activeCount();

private:
    Action m_onCancel;
    bool m_active = true;
};

/// Refers to something that a `Scope` owns. Dropping a ticket changes nothing.
struct Ticket {
    std::shared_ptr<Link> link;
};

/// Cancels its link when it is destroyed or assigned another one.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Ticket ticket) : m_link(std::move(ticket.link)) {}
    /// A subscription whose cancellation runs `undo`.
    explicit Subscription(Action undo);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    bool active() const { return m_link && m_link->active(); }
    void cancel();
    Ticket ticket() const { return {m_link}; }

private:
    std::shared_ptr<Link> m_link;
};

/// `m_timer = scope().after(...)` restarts: the assignment cancels the run that was pending.
using Timer = Subscription;

} // namespace velmo
