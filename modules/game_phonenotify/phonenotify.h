#pragma once

#include "gamelib/module.h"

namespace velmo::phonenotify {

/// An envelope over the map while the server says that phone messages are unread. Its count is the server's own,
/// apart from the phone's badge.
class PhoneNotify : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE int unread() const { return m_unread; }

private:
    void setUnread(qint64 count);
    void update();
    void blink();
    void place();

    Widget m_envelope;
    qint64 m_unread = 0;
    bool m_blinkOn = false;
    Timer m_blink;
};

} // namespace velmo::phonenotify
