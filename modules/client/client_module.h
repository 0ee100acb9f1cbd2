#pragma once

#include "gamelib/module.h"

namespace velmo::client {

/// The start-up music, the way to the login window, and the reload key.
class ClientModule : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void startup();
    Q_INVOKABLE void setMusic(const QString& filename);
    Q_INVOKABLE void reloadScripts();
    Q_INVOKABLE void exit();

private:
    void playMusic();

    QString m_music = "/sounds/startup";
};

} // namespace velmo::client
