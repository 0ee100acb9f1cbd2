#pragma once

#include "gamelib/module.h"

namespace velmo::entergame {

/// The window that counts down to the next try at a full world.
class LoginQueue {
public:
    LoginQueue(Module& module, Action resend, Action cancel);

    void open(const QString& message, std::chrono::seconds wait);
    void close();
    bool isOpen() const { return bool(m_window); }

private:
    void redraw();

    Module& m_module;
    Action m_resend;
    Action m_cancel;
    Widget m_window;
    Millis m_start{0};
    Millis m_wait{0};
    Timer m_redrawTimer;
    Timer m_resendTimer;
};

} // namespace velmo::entergame
