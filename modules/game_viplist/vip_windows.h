#pragma once

#include "engine/ui/widget.h"
#include "engine/world/vips.h"

namespace velmo {
class Module;
}

namespace velmo::viplist {

/// The windows that add and edit a VIP, one of each at a time. They stay open when the game ends.
class VipWindows {
public:
    explicit VipWindows(Module& module) : m_module(module) {}

    void createAddWindow();
    void addVip();
    void destroyAddWindow() { m_addWindow.destroy(); }
    void createEditWindow(const Vip& vip);

private:
    /// Makes `confirm` its OK and its Enter, and lets every way out destroy it.
    static void present(const Widget& window, Action confirm);

    Module& m_module;
    Widget m_addWindow;
    Widget m_editWindow;
};

} // namespace velmo::viplist
