#pragma once

#include "engine/core/scheduler.h"
#include "engine/ui/widget.h"

namespace velmo {

class Module;

/// Draws the eye to a widget by switching it on and off for a while. It ends off, and so does `stop`, which the
/// widget's own click handler calls.
class Blinker {
public:
    explicit Blinker(Module& module) : m_module(module) {}

    /// A blink that is running starts again.
    void start(const Widget& widget, Millis period, Millis duration);
    void stop();
    bool isBlinking() const { return m_tick.active(); }

private:
    Module& m_module;
    Widget m_widget;
    Timer m_tick;
    Timer m_end;
};

} // namespace velmo
