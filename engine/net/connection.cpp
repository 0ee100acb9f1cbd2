/*
 * Runs one TCP connection: it opens or adopts a socket, cuts the incoming bytes into frames and
 * hands their messages to the handlers. `attach` sets up the state for a new socket and `close`
 * takes it down; `fail` goes through `close` before it reports. One timer serves first as the
 * limit for connecting and then as the watch for silence. Handlers may close or destroy the
 * connection, so the code around them holds on to what it still needs and checks before it goes
 * on.
 */
#include "engine/net/connection.h"

#include "engine/core/log.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace velmo {
namespace {

/// How long a closed socket may take to get rid of its last bytes.
constexpr Millis Linger = 5s;

// Entered by `attach` and erased by `close`, which the destructor calls too, so no pointer here
// outlives its connection. Only `allQuiet` reads it.
std::vector<const Connection*> openConnections;

NetworkError errorOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return HostNotFound;
    case QAbstractSocket::RemoteHostClosedError:
        return ConnectionClosed;
    case QAbstractSocket::SocketTimeoutError:
        return ConnectionTimedOut;
    case QAbstractSocket::ConnectionRefusedError:
        return ConnectionRefused;
    default:
        return NetworkFailure;
    }
}

// Lets go of a socket that no connection owns any longer. A connected one gets to send what is
// still buffered; in other states it is aborted at once.
void retire(QTcpSocket* socket)
{
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->flush();
        socket->disconnectFromHost();
    } else {
        socket->abort();
    }
    // A socket with bytes left is still closing here, so it is deleted only after `Linger`.
    // `deleteLater` also covers a call that comes from within one of the socket's own signals.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    else
        QTimer::singleShot(Linger, socket, &QObject::deleteLater);
}

} // namespace

Connection::Connection(Scheduler& scheduler, Handlers handlers)
    : m_scheduler(scheduler), m_handlers(std::make_shared<Handlers>(std::move(handlers)))
{}

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& host, quint16 port)
{
    attach(new QTcpSocket, State::Connecting);
    // Has to follow `attach`, whose `close` cancels this same timer.
    m_timeout = m_scheduler.after(ConnectTimeout, [this] { fail(ConnectionTimedOut); });
    m_socket->connectToHost(host, port);
}

void Connection::adopt(QTcpSocket* socket)
{
    // The socket is connected already, so the `connected` handler does not run for it.
    attach(socket, State::Connected);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    watchSilence();
}

void Connection::attach(QTcpSocket* socket, State state)
{
    // Ends an earlier connection first, so that the same object can be opened again without its
    // old socket, bytes or timer.
    close();
    // The socket outlives this object while it sends its last bytes.
    socket->setParent(QCoreApplication::instance());
    m_socket = socket;
    m_state = state;
    m_framing = {};
    m_framesSent = m_framesHandled = 0;
    m_lastHeard = m_scheduler.now();
    // A new context for each socket: destroying the old one drops its connections along with
    // signals still queued, so an earlier socket cannot reach the new state.
    m_context = std::make_unique<QObject>();
    openConnections.push_back(this);

    // Queued, because a socket may signal from inside a call to it.
    const auto listen = [&](auto signal, auto slot) {
        QObject::connect(socket, signal, m_context.get(), slot, Qt::QueuedConnection);
    };
    listen(&QTcpSocket::connected, [this] { onConnected(); });
    listen(&QTcpSocket::readyRead, [this] { readFrames(); });
    listen(&QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) { fail(errorOf(error)); });
}

void Connection::close()
{
    std::erase(openConnections, this);
    m_state = State::Closed;
    // From here on no signal of the socket arrives, not even one already queued, so `retire` below
    // cannot set off `fail`.
    m_context.reset();
    m_timeout.cancel();
    m_received.clear();
    if (QTcpSocket* socket = std::exchange(m_socket, nullptr))
        retire(socket);
}

void Connection::send(const QByteArray& message)
{
    // The two can differ: the socket's signals arrive queued, so it may have closed before
    // `m_state` hears of it.
    if (!isConnected() || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray frame = m_framing.pack(message);
    if (frame.size() > Framing::MaxFrameSize) {
        log::error("A message of %d bytes is too long to send", message.size());
        return;
    }
    m_socket->write(frame);
    ++m_framesSent;
}

void Connection::setSilenceTimeout(Millis timeout)
{
    m_silenceTimeout = timeout;
    if (isConnected())
        watchSilence();
}

// Two ends belong together when the local port of one is the peer port of the other, both ways
// round. Each connection must find a partner that has handled as many frames as it sent. One still
// connecting is no partner, so the answer is then false; with no open connection it is true.
bool Connection::allQuiet()
{
    return std::ranges::all_of(openConnections, [](const Connection* one) {
        return std::ranges::any_of(openConnections, [one](const Connection* other) {
            return other->isConnected() && other->m_socket->state() == QAbstractSocket::ConnectedState
                   && other->m_socket->peerPort() == one->m_socket->localPort()
                   && other->m_socket->localPort() == one->m_socket->peerPort()
                   && other->m_framesHandled == one->m_framesSent;
        });
    });
}

void Connection::onConnected()
{
    m_state = State::Connected;
    // The silence counts from here, so the time spent connecting is not held against the peer.
    m_lastHeard = m_scheduler.now();
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    watchSilence();
    // The local copy keeps the handlers alive while one runs, even if it destroys this connection.
    if (const auto handlers = m_handlers; handlers->connected)
        guarded(handlers->connected);
}

void Connection::readFrames()
{
    // Becomes null as soon as a handler closes, reopens or destroys the connection. After that the
    // loop must not touch a member, as the object itself may be gone.
    const QPointer<QObject> stillOpen = m_context.get();
    const auto handlers = m_handlers;
    m_received += m_socket->readAll();
    for (bool more = true; more && stillOpen;) {
        guarded([&] {
            try {
                auto message = m_framing.unpack(m_received);
                more = message.has_value();
                // No whole frame is left; what has arrived of the next one waits in `m_received`
                // for more bytes.
                if (!more)
                    return;
                // Counted before the handler runs, since there may be no object to count in
                // afterwards.
                ++m_framesHandled;
                m_lastHeard = m_scheduler.now();
                MessageReader reader(std::move(*message));
                if (handlers->received)
                    handlers->received(reader);
            } catch (const ProtocolError& error) {
                log::warning("Closing a connection: %s", error.what());
                // The handler may have closed the connection before it threw, and then there is
                // nothing left to fail.
                if (stillOpen)
                    fail(DamagedMessage);
            }
        });
    }
}

// Arriving frames only move `m_lastHeard`, and the timer is not set anew for them. With 30 s
// allowed and a frame after 20 s, it fires at 30 s, finds 10 s of silence and waits the remaining
// 20 s.
void Connection::watchSilence()
{
    if (m_silenceTimeout <= 0ms)
        m_timeout.cancel();
    else
        m_timeout = m_scheduler.after(m_silenceTimeout - silence(), [this] {
            if (silence() >= m_silenceTimeout)
                fail(ConnectionTimedOut);
            else
                watchSilence();
        });
}

void Connection::fail(NetworkError error)
{
    // Read before `close`, which resets the state. Closing first also lets the handler open the
    // connection again.
    const bool whileConnecting = isConnecting();
    close();
    if (const auto handlers = m_handlers; handlers->failed)
        guarded([&] { handlers->failed(error, whileConnecting); });
}

} // namespace velmo
