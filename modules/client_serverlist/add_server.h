#pragma once

#include "client_entergame/known_servers.h"
#include "gamelib/module.h"

namespace velmo::serverlist {

/// The modal dialog that adds a server to the list.
class AddServer : public QObject {
    Q_OBJECT

public:
    AddServer(Module& module, entergame::KnownServers& servers) : m_module(module), m_servers(servers) {}

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void add();

private:
    void lockInput();

    Module& m_module;
    entergame::KnownServers& m_servers;
    Widget m_window;
    Subscription m_inputLock;
};

} // namespace velmo::serverlist
