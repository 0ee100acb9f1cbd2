#pragma once

#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/world/position.h"

#include <deque>

namespace velmo {
class Module;
class Record;
} // namespace velmo

namespace velmo::velmoauto {

/// Throws the balls that the server orders, at a pace that it accepts.
class ThrowQueue {
public:
    explicit ThrowQueue(Module& module) : m_module(module) {}

    void add(const Record& order);
    void clear();

    /// With the target's name.
    Event<QString> thrown;

private:
    struct Job {
        Position pos;
        int clientId = 0;
        QString name;
    };

    void tick();
    void carryOut(const Job& job);

    Module& m_module;
    std::deque<Job> m_jobs;
    Millis m_nextThrow{0};
    Timer m_timer;
};

} // namespace velmo::velmoauto
