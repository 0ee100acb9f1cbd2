/*
 * Keeps tasks in a map sorted by due time and runs those that are due, one turn at a time. In real
 * time a single Qt timer is armed for the earliest task; in manual time `advance` moves the clock
 * and runs the turns itself. The map and the returned ticket share each task, so cancelling only
 * marks it, and it is dropped on reaching the front.
 */
#include "engine/core/scheduler.h"

#include "engine/core/event.h"

#include <algorithm>

namespace velmo {
namespace {

/// Delays may come from the server; this keeps their sums far from overflow.
constexpr Millis LongestDelay = 24h * 365 * 100;
/// Stops `advance` from spinning on a task that keeps deferring itself.
constexpr int MaxTurnsPerInstant = 100;

} // namespace

// Being a `Link` lets a ticket cancel the task. A period of zero marks one that runs once.
struct Scheduler::Task : Link {
    Action action;
    Millis period{0};
};

Scheduler::Scheduler(Time time) : m_time(time)
{
    m_realTime.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wakeUp, &QTimer::timeout, [this] { runDue(); });
}

Millis Scheduler::now() const
{
    return m_time == Time::Real ? Millis(m_realTime.elapsed()) : m_manualTime;
}

QDateTime Scheduler::wallClock() const
{
    return m_time == Time::Real ? QDateTime::currentDateTime() : m_manualStart.addMSecs(m_manualTime.count());
}

Timer Scheduler::after(Millis delay, Action action)
{
    return schedule(std::clamp(delay, 0ms, LongestDelay), 0ms, std::move(action));
}

Timer Scheduler::every(Millis period, Action action)
{
    // At least 1 ms, since zero would mean a task that runs once.
    period = std::clamp(period, 1ms, LongestDelay);
    return schedule(period, period, std::move(action));
}

Timer Scheduler::schedule(Millis delay, Millis period, Action action)
{
    auto task = std::make_shared<Task>();
    task->action = std::move(action);
    task->period = period;
    enqueue(now() + delay, task);
    arm();
    return Ticket{std::move(task)};
}

void Scheduler::enqueue(Millis due, std::shared_ptr<Task> task)
{
    // The sequence number keeps keys unique, so tasks due at the same instant run in the order
    // they were queued.
    m_tasks.emplace(Key{due, m_sequence++}, std::move(task));
}

// A beat due at 100 ms with a period of 100 ms that runs at 350 ms is queued next for 100 + 100 *
// (250 / 100 + 1) = 400 ms.
bool Scheduler::runDue()
{
    // Fixed at the start: whatever an action queues gets a sequence number at or past this one and
    // waits for another turn.
    const Key end{now(), m_sequence};
    bool ran = false;
    while (!m_tasks.empty() && m_tasks.begin()->first < end) {
        const auto [key, task] = *m_tasks.begin();
        m_tasks.erase(m_tasks.begin());
        if (!task->active())
            continue;
        // A periodic task keeps its rhythm, but does not catch up on beats that it missed.
        if (task->period > 0ms)
            enqueue(key.first + task->period * ((end.first - key.first) / task->period + 1), task);
        else
            task->cancel();
        // The task is already requeued or finished here, so the action may cancel its own timer or
        // start a new one in its place.
        guarded(task->action);
        ran = true;
    }
    arm();
    return ran;
}

void Scheduler::advance(Millis duration)
{
    Q_ASSERT(m_time == Time::Manual);
    const Millis end = m_manualTime + duration;
    for (;;) {
        for (int turn = 0; turn < MaxTurnsPerInstant && runDue(); ++turn) {}
        if (m_manualTime >= end)
            return;
        // Jumps to the next due time, but by at least 1 ms, so tasks left over at this instant
        // can't hold the clock. Work due exactly at the end still runs before the return.
        m_manualTime = m_tasks.empty() ? end : std::clamp(m_tasks.begin()->first.first, m_manualTime + 1ms, end);
    }
}

void Scheduler::arm()
{
    while (!m_tasks.empty() && !m_tasks.begin()->second->active())
        m_tasks.erase(m_tasks.begin());
    // Long waits are cut to an hour, as the longest delay exceeds what a Qt timer can hold. Waking
    // early does no harm: `runDue` finds nothing and arms again.
    if (m_time == Time::Real && !m_tasks.empty())
        m_wakeUp.start(std::clamp<Millis>(m_tasks.begin()->first.first - now(), 0ms, 1h));
}

} // namespace velmo
