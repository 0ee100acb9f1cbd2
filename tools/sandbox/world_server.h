#pragma once

#include "engine/world/protocol/login.h"
#include "tools/sandbox/listener.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {

/// Lets one player in at a time, each into a fresh world. A second login ends the first.
class WorldServer {
public:
    WorldServer(WorldSource& source, quint16 port, RsaKey privateKey, QString sessionKey);

    quint16 port() const { return m_listener.port(); }
    /// The world being played, or else the one that the next login enters.
    World& world();

private:
    void receive(const Listener::Peer& peer, MessageReader& message);
    void logIn(const Listener::Peer& peer, const client::Login& login);
    /// The message that turns the player away, if any.
    std::optional<QByteArray> refusal(const client::Login& login, const protocol::Credentials& credentials);

    WorldSource& m_source;
    RsaKey m_privateKey;
    QString m_sessionKey;
    std::unique_ptr<World> m_world;
    /// Whoever has entered `m_world`.
    Listener::Peer m_player;
    std::optional<Millis> m_queueEnd;
    Listener m_listener;
};

} // namespace velmo::sandbox
