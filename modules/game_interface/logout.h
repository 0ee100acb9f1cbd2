#pragma once

#include "engine/ui/widget.h"

namespace velmo {
class Module;
}

namespace velmo::interface {

/// Leaving the game or the program, and the questions before it.
class Logout {
public:
    explicit Logout(Module& module) : m_module(module) {}

    /// Offline, it exits the program.
    void tryLogout(bool prompt);
    /// True, which keeps the window open.
    bool tryExit();
    bool forceExit();
    void closeBoxes();

private:
    Module& m_module;
    Widget m_logoutWindow;
    Widget m_exitWindow;
};

} // namespace velmo::interface
