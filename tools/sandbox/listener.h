#pragma once

#include "engine/net/connection.h"

#include <QTcpServer>

#include <list>

namespace velmo::sandbox {

/// Listens on loopback; port 0 takes any free one. Throws `std::runtime_error` when the port is taken.
void listenOnLoopback(QTcpServer& server, quint16 port, std::function<void(QTcpSocket*)> accepted);

/// Accepts framed connections and keeps them while they are open.
class Listener {
public:
    using Peer = std::shared_ptr<Connection>;

    Listener(Scheduler& scheduler, quint16 port, std::function<void(const Peer&, MessageReader&)> received,
             std::function<void(const Peer&)> lost = {});

    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    std::list<Peer> m_peers;
};

} // namespace velmo::sandbox
