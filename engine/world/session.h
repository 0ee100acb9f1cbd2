#pragma once

#include "engine/net/connection.h"
#include "engine/world/game.h"
#include "engine/world/protocol/actions.h"
#include "engine/world/protocol/dispatcher.h"

namespace velmo {

namespace protocol {
struct ItemData;
}

/// The connection to a world server, and what the parts of `Game` share. A part takes the session in its
/// constructor, registers its messages with `on`, and forgets its state on `cleared`.
class Session {
public:
    Session(Game& game, Map& map, const Things& things, Scheduler& scheduler);

    Game& game() const { return m_game; }
    Map& map() const { return m_map; }
    const Things& things() const { return m_things; }
    Scheduler& scheduler() const { return m_scheduler; }
    /// For a test driver: the frame counters and the silence time-out.
    Connection& connection() { return m_connection; }

    /// The handler stays for good. It takes the message or nothing; a `ProtocolError` out of it ends the
    /// game with a connection error.
    template<typename Message, typename Handler>
    void on(Handler handler)
    {
        m_dispatcher.on<Message>(std::move(handler));
    }

    /// Dropped unless the server has accepted the login.
    template<typename Message>
    void send(const Message& message)
    {
        sendRaw(protocol::encode(message));
    }
    /// A code and its fields.
    void sendRaw(const QByteArray& message);

    /// Asked for a code that no part has registered; true when it took the message.
    Hook<bool(int code, MessageReader& fields)> unparsed{[](int, MessageReader&) { return false; }};
    /// After the handlers of `Game::ended`, and after a login that came to nothing.
    Event<> cleared;

    ItemPtr makeItem(const protocol::ItemData& data, Position position = {}) const;
    /// How the server knows a thing; nothing for one that is not in the world.
    std::optional<protocol::ThingRef> reference(const ThingPtr& thing) const;

    void login(const WorldLogin& login);
    /// Closes the connection and ends the game, if one runs.
    void close();

    bool isOnline() const { return m_state == State::Online; }
    bool isLoggingIn() const { return m_state == State::Connecting || m_state == State::Accepted; }
    bool isGameMaster() const { return m_gameMaster; }
    const QString& characterName() const { return m_login.characterName; }
    const QString& worldName() const { return m_login.worldName; }
    const std::shared_ptr<LocalPlayer>& localPlayer() const { return m_player; }
    /// For a message that makes no sense without the player: throws `ProtocolError` when there is none.
    std::shared_ptr<LocalPlayer> requirePlayer() const;

private:
    enum class State { Offline, Connecting, Accepted, Online };

    void listenToLogin();
    void sendLogin();
    void receive(MessageReader& message);
    void accept(CreatureId playerId, bool gameMaster);
    void start();
    /// `tellWhy` runs before the game's end is raised.
    void finish(const Action& tellWhy);

    Game& m_game;
    Map& m_map;
    const Things& m_things;
    Scheduler& m_scheduler;
    protocol::Dispatcher m_dispatcher;
    Connection m_connection;
    State m_state = State::Offline;
    WorldLogin m_login;
    std::shared_ptr<LocalPlayer> m_player;
    bool m_gameMaster = false;
};

} // namespace velmo
