#pragma once

#include "engine/net/rsa.h"
#include "tools/sandbox/listener.h"

namespace velmo::sandbox {

/// Checks the password and answers with the characters and a session key.
class LoginServer {
public:
    LoginServer(Scheduler& scheduler, quint16 port, RsaKey privateKey, QString sessionKey, quint16 worldPort);

    quint16 port() const { return m_listener.port(); }

private:
    void answer(Connection& peer, MessageReader& packet) const;
    QByteArray welcome() const;

    Scheduler& m_scheduler;
    RsaKey m_privateKey;
    QString m_sessionKey;
    quint16 m_worldPort;
    Listener m_listener;
};

} // namespace velmo::sandbox
