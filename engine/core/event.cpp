/*
 * Keeps the ordered handlers behind events and hooks and runs them one by one, each guarded
 * against exceptions and, if wanted, reported to one process-wide tracer.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

#include <algorithm>

namespace velmo {
namespace {
EventTracer* installedTracer = nullptr;
}

bool guarded(const Action& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        log::fault("Handler failed: %s", error.what());
        return false;
    }
}

Subscription EventTracer::install()
{
    installedTracer = this;
    return Subscription([this] {
        // Ending an older tracer's subscription leaves a newer tracer installed.
        if (installedTracer == this)
            installedTracer = nullptr;
    });
}

namespace detail {

Subscription SlotList::add(std::shared_ptr<Slot> slot, Order order, const std::source_location& origin)
{
    // Cancelled slots stay in the list until the next add, which is why the other methods test
    // active().
    std::erase_if(m_slots, [](const auto& old) { return !old->active(); });
    slot->origin = origin;
    slot->last = order == Order::Last;
    // With A, B and a last handler L, a new N gives N A B L for Front, A B N L for Back and A B L
    // N for Last.
    const auto where = order == Order::Front ? m_slots.begin()
                       : order == Order::Last
                           ? m_slots.end()
                           : std::ranges::find_if(m_slots, [](const auto& other) { return other->last; });
    m_slots.insert(where, slot);
    return Ticket{std::move(slot)};
}

std::vector<std::shared_ptr<Slot>> SlotList::snapshot() const
{
    return m_slots;
}

void SlotList::runAll(const std::function<void(Slot&)>& run) const
{
    const bool traced = installedTracer && installedTracer->shouldTrace();
    for (const auto& slot : snapshot()) {
        if (!slot->active())
            continue;
        // Tested again around each handler, since a handler may itself remove the tracer.
        if (traced && installedTracer)
            installedTracer->enter(slot->origin);
        // The guard returns even after a logged exception, so leave() still follows enter().
        guarded([&] { run(*slot); });
        if (traced && installedTracer)
            installedTracer->leave();
    }
}

bool SlotList::empty() const
{
    return std::ranges::none_of(m_slots, [](const auto& slot) { return slot->active(); });
}

} // namespace detail
} // namespace velmo
