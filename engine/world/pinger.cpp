/*
 * Sends a ping at a steady interval from the start of a game until the session is cleared. Each
 * ping carries the time it left, and the server's Pong brings that back to be subtracted from the
 * present. Whether the timer is active also tells `setInterval` if a new interval must take effect
 * now or at the next start.
 */
#include "engine/world/pinger.h"

#include "engine/world/protocol/login.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

constexpr Millis MinInterval = 100ms;
/// Well within the silence that ends a connection.
constexpr Millis MaxInterval = 10s;
constexpr Millis Patience = 4s;

/// A ping's serial is the time it left, so nothing need be remembered about it.
quint32 serialNow(const Session& session)
{
    return quint32(session.scheduler().now().count());
}

} // namespace

Pinger::Pinger(Session& session) : m_session(session), m_scope(session.scheduler())
{
    session.on<protocol::server::Pong>([this](const auto& pong) {
        // Unsigned subtraction outlasts the wrap of the 32-bit time: sent at 4294967290 and
        // answered at 20 gives 26 ms.
        m_roundTrip = int(std::min<quint32>(serialNow(m_session) - pong.serial, std::numeric_limits<int>::max()));
        m_session.game().pingAnswered.raise(m_roundTrip);
    });
    m_scope.on(session.game().started, [this] { restart(); });
    m_scope.on(session.cleared, [this] {
        m_timer.cancel();
        m_roundTrip = -1;
    });
}

bool Pinger::isAnswered() const
{
    // At an interval of 1 s, a silence of 5 s counts as unanswered.
    return m_session.connection().isConnected() && m_session.connection().silence() < m_interval + Patience;
}

void Pinger::setInterval(Millis interval)
{
    m_interval = std::clamp(interval, MinInterval, MaxInterval);
    if (m_timer.active())
        restart();
}

void Pinger::restart()
{
    m_timer = m_session.scheduler().every(m_interval,
                                          [this] { m_session.send(protocol::client::Ping{serialNow(m_session)}); });
}

} // namespace velmo
