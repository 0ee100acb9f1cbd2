#pragma once

#include "gamelib/module.h"

namespace velmo::updater {

/// Covers the screen while the native updater works. Without that service it does nothing.
class Updater : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override { retry(); }
    void terminate() override { close(); }

    Q_INVOKABLE void retry();
    /// Goes on without the update.
    Q_INVOKABLE void close();

private:
    void createOverlay();
    void coverLoginWindow();
    void tick();
    void draw(const UpdaterService::Status& status);

    Widget m_overlay;
    Subscription m_lock;
    Timer m_tick;
    Timer m_restart;
    UpdaterService::State m_lastState = UpdaterService::State::Idle;
    bool m_hidLogin = false;
};

} // namespace velmo::updater
