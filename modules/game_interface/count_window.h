#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

namespace velmo {
class Module;
}

namespace velmo::interface {

/// Asks how much of a stack is to be moved.
class CountWindow {
public:
    explicit CountWindow(Module& module) : m_module(module) {}

    /// With Ctrl held the whole stack goes without a question, with Shift one of it.
    void moveStackableItem(const ItemPtr& item, Position to);
    void close() { m_window.destroy(); }

private:
    void open(const ItemPtr& item, Position to);
    void bindStepKeys(int whole);
    void choose(int count);

    Module& m_module;
    Widget m_window;
    /// Until the player sets a number the field shows 0, ready to be typed over, and the whole stack is chosen.
    bool m_firstEdit = true;
    std::vector<Subscription> m_keys;
};

} // namespace velmo::interface
