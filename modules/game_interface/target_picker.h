#pragma once

#include "engine/ui/widget.h"

namespace velmo {
class Module;
}

namespace velmo::interface {

/// Lets the player point at something: it holds the mouse, with the target cursor, until the next release.
class TargetPicker {
public:
    using Handler = std::function<void(const MouseEvent&)>;

    explicit TargetPicker(Module& module) : m_module(module) {}

    /// The handler gets the release of any button, once the mouse is free again; it never runs when the game ends
    /// first. False, and nothing starts, while the mouse is grabbed already.
    bool startChooseItem(Handler onRelease);
    bool isWaiting() const { return m_grab.active(); }
    void cancel() { m_grab.cancel(); }

private:
    Module& m_module;
    Subscription m_grab;
};

} // namespace velmo::interface
