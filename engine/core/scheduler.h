#pragma once

#include "engine/core/subscription.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <map>

namespace velmo {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

/// The source of every timer and of both clocks.
class Scheduler {
public:
    /// Manual time moves only by `advance`.
    enum class Time { Real, Manual };

    explicit Scheduler(Time time = Time::Real);

    /// Time since the scheduler was made.
    Millis now() const;
    QDateTime wallClock() const;
    qint64 unixTime() const { return wallClock().toSecsSinceEpoch(); }

    Timer after(Millis delay, Action action);
    Timer every(Millis period, Action action);
    /// On the next turn of the event loop.
    Timer defer(Action action) { return after(0ms, std::move(action)); }

    /// Runs one turn: what is due now, but not what that schedules. False when nothing ran.
    bool runDue();
    /// Moves manual time on, stopping at each timer on the way.
    void advance(Millis duration);

private:
    struct Task;
    /// Due time, then order of scheduling.
    using Key = std::pair<Millis, quint64>;

    Timer schedule(Millis delay, Millis period, Action action);
    void enqueue(Millis due, std::shared_ptr<Task> task);
    void arm();

    Time m_time;
    QElapsedTimer m_realTime;
    Millis m_manualTime{0};
    QDateTime m_manualStart = QDateTime::currentDateTime();
    std::map<Key, std::shared_ptr<Task>> m_tasks;
    quint64 m_sequence = 0;
    QTimer m_wakeUp;
};

} // namespace velmo
