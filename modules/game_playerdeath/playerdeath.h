#pragma once

#include "gamelib/module.h"

namespace velmo::playerdeath {

/// Tells the player of their death, and offers to enter the world again or to log out.
class PlayerDeath : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void display(int deathType, int penalty);
    Q_INVOKABLE void displayDeadMessage();
    Q_INVOKABLE void openWindow(int deathType, int penalty);
    Q_INVOKABLE void reset() { m_window.destroy(); }

private:
    Widget m_window;
};

} // namespace velmo::playerdeath
