/*
 * Accepts local TCP connections and wraps the sockets in Connection objects that report messages
 * and failures to the owner's callbacks. The loopback function also works alone for callers that
 * want the bare socket.
 */
#include "tools/sandbox/listener.h"

#include "engine/core/format.h"

#include <QTcpSocket>

namespace velmo::sandbox {

void listenOnLoopback(QTcpServer& server, quint16 port, std::function<void(QTcpSocket*)> accepted)
{
    // Binding to LocalHost keeps other machines out. A port that cannot be opened throws.
    if (!server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(format("unable to listen on port %d: %s", port, server.errorString()).toStdString());
    QObject::connect(&server, &QTcpServer::newConnection, [&server, accepted = std::move(accepted)] {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket* socket = server.nextPendingConnection())
            accepted(socket);
    });
}

Listener::Listener(Scheduler& scheduler, quint16 port, std::function<void(const Peer&, MessageReader&)> received,
                   std::function<void(const Peer&)> lost)
{
    listenOnLoopback(m_server, port, [=, this, &scheduler](QTcpSocket* socket) {
        // Lost peers stay in the list until the next connection arrives and sweeps them out.
        m_peers.remove_if([](const Peer& peer) { return !peer->isConnected(); });
        // The slot exists before the connection because the handlers refer to it. The handlers are
        // in place before the socket is adopted.
        Peer& peer = m_peers.emplace_back();
        const auto onMessage = [received, &peer](MessageReader& message) { received(peer, message); };
        const auto onFailure = [lost, &peer](NetworkError, bool) {
            if (lost)
                lost(peer);
        };
        peer = std::make_shared<Connection>(scheduler, Connection::Handlers{{}, onMessage, onFailure});
        peer->adopt(socket);
        peer->enableChecksum();
    });
}

} // namespace velmo::sandbox
