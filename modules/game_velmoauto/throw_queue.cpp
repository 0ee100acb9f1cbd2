/*
 * Holds the ordered throws and carries them out one at a time from a timer, with a minimum gap
 * after each throw that found a target.
 */
#include "game_velmoauto/throw_queue.h"

#include "engine/world/map.h"
#include "gamelib/module.h"

namespace velmo::velmoauto {
namespace {

constexpr Millis FirstTick = 50ms;
constexpr Millis LaterTicks = 150ms;
// Checked only on ticks: after a throw at 0 ms with more jobs waiting, the ticks from 150 to 1050
// pass and the one at 1200 throws.
constexpr Millis ThrowGap = 1100ms;

} // namespace

void ThrowQueue::add(const Record& order)
{
    // The timer is pending exactly while there are jobs.
    if (m_jobs.empty())
        m_timer = m_module.scheduler().after(FirstTick, [this] { tick(); });
    m_jobs.push_back({{order.integer(2), order.integer(3), order.integer(4)}, order.integer(5), order.text(6, "?")});
}

void ThrowQueue::clear()
{
    m_jobs.clear();
    m_timer.cancel();
}

void ThrowQueue::tick()
{
    if (m_module.scheduler().now() >= m_nextThrow) {
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        carryOut(job);
    }
    if (!m_jobs.empty())
        m_timer = m_module.scheduler().after(LaterTicks, [this] { tick(); });
}

void ThrowQueue::carryOut(const Job& job)
{
    const Tile* tile = m_module.game().map().tile(job.pos);
    // Without a target the job is dropped and m_nextThrow stays, so the next job can go at the
    // next tick.
    const ThingPtr target = tile ? tile->topUseThing() : nullptr;
    if (!target)
        return;
    m_module.game().useInventoryItemWith(job.clientId, target);
    m_nextThrow = m_module.scheduler().now() + ThrowGap;
    thrown.raise(job.name);
}

} // namespace velmo::velmoauto
