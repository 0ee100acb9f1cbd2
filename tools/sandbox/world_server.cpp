/*
 * Admits players over the network and ties one connection at a time to a world. Messages from the
 * connection that holds the player go straight to that world; any other connection has to begin
 * with a login, which is either refused with a message and closed, or led into a world that nobody
 * has entered. Leaving a world only takes it offline: the next call of `world()` replaces it.
 */
#include "tools/sandbox/world_server.h"

#include "engine/core/config.h"

namespace velmo::sandbox {
namespace {

constexpr std::chrono::seconds QueueTime = 5s;

} // namespace

// `m_listener` is the last member, so it is made after everything its callbacks use and destroyed
// before it.
WorldServer::WorldServer(WorldSource& source, quint16 port, RsaKey privateKey, QString sessionKey)
    : m_source(source), m_privateKey(std::move(privateKey)), m_sessionKey(std::move(sessionKey)),
      m_world(std::make_unique<World>(source)),
      m_listener(source.scheduler, port, std::bind_front(&WorldServer::receive, this),
                 [this](const Listener::Peer& peer) {
                     // Other connections, such as a refused login, may close without disturbing
                     // the game.
                     if (peer == m_player)
                         m_world->leave();
                 })
{}

World& WorldServer::world()
{
    // A world that nobody has entered yet is kept, so whatever was prepared in it is still there
    // for the next login.
    if (m_player && !m_world->isOnline()) {
        m_world = std::make_unique<World>(m_source);
        m_player.reset();
    }
    return *m_world;
}

void WorldServer::receive(const Listener::Peer& peer, MessageReader& message)
{
    if (peer == m_player)
        m_world->receive(message);
    else if (message.u8() == client::Login::code)
        logIn(peer, protocol::decode<client::Login>(message));
    else
        throw ProtocolError("a request came before the login");
}

void WorldServer::logIn(const Listener::Peer& peer, const client::Login& login)
{
    const auto credentials = protocol::openCredentials(login.credentials, m_privateKey);
    // This comes before the check, so that a refusal goes out under the client's key too.
    peer->enableXtea(credentials.key);
    if (const auto message = refusal(login, credentials)) {
        peer->send(*message);
        peer->close();
        return;
    }
    // `world()` replaces only a world that is offline, so the earlier player has to leave first.
    // `m_player` is set after that call, because the call resets it.
    if (m_world->isOnline())
        m_world->leave();
    World& fresh = world();
    m_player = peer;
    // A client stopped in a debugger is welcome to stay.
    peer->setSilenceTimeout(0ms);
    // The name is known to exist here: `refusal` has turned away any other.
    fresh.enter(
        *findCharacter(credentials.characterName),
        {.send = [peer](const QByteArray& message) { peer->send(message); }, .close = [peer] { peer->close(); }});
}

std::optional<QByteArray> WorldServer::refusal(const client::Login& login, const protocol::Credentials& credentials)
{
    if (login.protocolVersion != Config::VELMO_VERSAO)
        return protocol::encode(server::UpdateNeeded{});
    // Either the account with its password or the session key is enough.
    const bool knowsPassword = credentials.account == AccountName && credentials.password == AccountPassword;
    if (!knowsPassword && credentials.sessionKey != m_sessionKey)
        return protocol::encode(server::LoginError{"Sua sessao expirou. Entre com a sua conta novamente."});
    const Character* character = findCharacter(credentials.characterName);
    if (!character)
        return protocol::encode(server::LoginError{"Este personagem nao existe."});
    if (!character->queued)
        return std::nullopt;

    const Millis now = m_source.scheduler.now();
    // The first try starts the wait and later tries keep its end. A try at 10 s sets the end to 15
    // s and is told 5; one at 12.4 s has 2.6 s left and is told 3, rounded up so that nobody
    // returns too early. From 15 s on the end is cleared and the player let in, and the next
    // queued login starts a new wait.
    const Millis end = m_queueEnd.value_or(now + QueueTime);
    m_queueEnd = now < end ? std::optional(end) : std::nullopt;
    if (!m_queueEnd)
        return std::nullopt;
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(end - now).count();
    return protocol::encode(server::LoginWait{"O mundo esta cheio.\nVoce e o numero 1 da fila.", quint16(seconds)});
}

} // namespace velmo::sandbox
