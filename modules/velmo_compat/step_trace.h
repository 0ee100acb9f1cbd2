#pragma once

#include "engine/core/event.h"
#include "engine/core/native_hooks.h"

namespace velmo::compat {

/// Tells the native client each event handler that runs after the game is entered, so that it can see which
/// one a crash came from.
class StepTrace : public EventTracer {
public:
    static constexpr int Limit = 800;

    explicit StepTrace(const NativeHooks& native) : m_native(native) {}

    void restart();

    bool shouldTrace() override;
    void enter(const std::source_location& handler) override;
    void leave() override;

private:
    const NativeHooks& m_native;
    int m_left = 0;
};

} // namespace velmo::compat
