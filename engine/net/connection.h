#pragma once

#include "engine/core/scheduler.h"
#include "engine/net/framing.h"
#include "engine/net/message.h"

#include <QPointer>

class QTcpSocket;

namespace velmo {

/// The codes that the player sees in an error box.
enum NetworkError : int {
    HostNotFound = 1,
    ConnectionClosed = 2,
    NetworkFailure = 5,
    DamagedMessage = 71,
    ConnectionTimedOut = 110,
    ConnectionRefused = 111,
};

/// One end of a TCP connection that carries messages in frames. Its handlers run from the event loop, never
/// from inside one of its operations, and may close or destroy it.
class Connection {
public:
    struct Handlers {
        Action connected;
        /// A `ProtocolError` out of it fails the connection with `DamagedMessage`.
        std::function<void(MessageReader& message)> received;
        /// Any end but `close`. The connection is already closed.
        std::function<void(NetworkError error, bool whileConnecting)> failed;
    };

    static constexpr Millis ConnectTimeout = 15s;

    Connection(Scheduler& scheduler, Handlers handlers);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Starts afresh, without checksum or encryption.
    void open(const QString& host, quint16 port);
    /// Takes over a socket that a server has accepted.
    void adopt(QTcpSocket* socket);
    /// What was sent still goes out; no handler runs any more.
    void close();

    bool isConnecting() const { return m_state == State::Connecting; }
    bool isConnected() const { return m_state == State::Connected; }

    /// Dropped unless connected; a message too long for a frame is logged and dropped.
    void send(const QByteArray& message);

    /// Both hold for either direction, from the next frame on.
    void enableChecksum() { m_framing.checksum = true; }
    void enableXtea(const XteaKey& key) { m_framing.key = key; }

    /// The connection fails when no whole frame arrives for this long; 0 waits for ever. At first 30 s.
    void setSilenceTimeout(Millis timeout);
    /// The time since the last frame arrived.
    Millis silence() const { return m_scheduler.now() - m_lastHeard; }

    quint64 framesSent() const { return m_framesSent; }
    quint64 framesHandled() const { return m_framesHandled; }

    /// For tests that hold both ends: whether each open connection of the process has its other end, and that
    /// end has handled every frame.
    static bool allQuiet();

private:
    enum class State { Closed, Connecting, Connected };

    void attach(QTcpSocket* socket, State state);
    void onConnected();
    void readFrames();
    void watchSilence();
    void fail(NetworkError error);

    Scheduler& m_scheduler;
    std::shared_ptr<const Handlers> m_handlers;
    State m_state = State::Closed;
    QPointer<QTcpSocket> m_socket;
    /// Receives the socket's signals, and dies with each closing.
    std::unique_ptr<QObject> m_context;
    Framing m_framing;
    QByteArray m_received;
    Timer m_timeout;
    Millis m_silenceTimeout = 30s;
    Millis m_lastHeard{0};
    quint64 m_framesSent = 0;
    quint64 m_framesHandled = 0;
};

} // namespace velmo
