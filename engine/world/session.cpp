/*
 * Runs a login and the game after it as a state machine over one connection. `login` opens the
 * connection, `sendLogin` answers its opening, and the server's messages then lead through
 * `accept` to `start`. Every way out, be it a refusal, a network failure or a logout, goes through
 * `finish`, which tells the reason and clears the shared state. Other messages reach the handlers
 * that the parts of the game have registered with the dispatcher.
 */
#include "engine/world/session.h"

#include "engine/core/log.h"
#include "engine/world/features.h"
#include "engine/world/map.h"
#include "engine/world/protocol/login.h"
#include "engine/world/protocol/talk.h"
#include "engine/world/protocol/world.h"
#include "engine/world/things.h"

namespace velmo {

using namespace protocol;

Session::Session(Game& game, Map& map, const Things& things, Scheduler& scheduler)
    : m_game(game), m_map(map), m_things(things), m_scheduler(scheduler),
      m_connection(scheduler, {.connected = [this] { sendLogin(); },
                               .received = [this](MessageReader& message) { receive(message); },
                               .failed =
                                   [this](NetworkError error, bool connecting) {
                                       finish([&] { m_game.connectionError.raise(error, connecting); });
                                   }})
{
    listenToLogin();
}

void Session::listenToLogin()
{
    on<server::LoginAccepted>([this](const auto& accepted) { accept(accepted.playerId, accepted.gameMaster); });
    on<server::WorldReady>([this] { start(); });
    on<server::LoggedOut>([this] {
        // A logout makes sense only once `start` has run; a refused login has messages of its own.
        if (!isOnline())
            throw ProtocolError("a logout before the game began");
        close();
    });
    on<server::LoginAdvice>([this](const auto& advice) { m_game.loginAdvice.raise(advice.text); });
    on<server::LoginError>([this](const auto& error) { finish([&] { m_game.loginError.raise(error.text); }); });
    on<server::LoginWait>(
        [this](const auto& wait) { finish([&] { m_game.loginWait.raise(wait.text, wait.seconds); }); });
    on<server::TokenRequired>([this] { finish([&] { m_game.loginTokenRequested.raise(); }); });
    on<server::UpdateNeeded>(
        [this](const auto& update) { finish([&] { m_game.updateNeeded.raise(update.signature); }); });
}

void Session::login(const WorldLogin& login)
{
    if (isOnline()) {
        log::error("Unable to log into a world while already online");
        return;
    }
    // Ends an attempt that is still under way. It comes before `m_login` is replaced, so handlers
    // of `cleared` still see the previous character's name.
    close();
    m_login = login;
    // Set before the connection opens, because `finish` ignores a failure that arrives while the
    // state is Offline.
    m_state = State::Connecting;
    m_connection.open(login.host, quint16(login.port));
}

void Session::sendLogin()
{
    const Features& features = m_game.features();
    const auto publicKey = RsaKey::fromDecimal(features.publicKey.modulus, features.publicKey.exponent);
    if (!publicKey) {
        log::error("The server's public key is not valid");
        return finish([&] { m_game.connectionError.raise(NetworkFailure, true); });
    }
    // The password is moved out of `m_login`, so the session does not keep it after this call. The
    // character's name stays, as `accept` needs it.
    const Credentials credentials{.key = randomXteaKey(),
                                  .account = m_login.account,
                                  .password = std::exchange(m_login.password, {}),
                                  .characterName = m_login.characterName,
                                  .authenticatorToken = m_login.authenticatorToken,
                                  .sessionKey = m_login.sessionKey};
    m_connection.enableChecksum();
    m_connection.send(encode(client::Login{.protocolVersion = quint16(features.protocolVersion),
                                           .clientVersion = quint32(features.clientVersion()),
                                           .contentRevision = m_things.contentRevision(),
                                           .credentials = sealCredentials(credentials, *publicKey)}));
    // Only now, since the server learns this key from the sealed credentials in the login message,
    // which therefore has to go out without XTEA.
    m_connection.enableXtea(credentials.key);
}

void Session::receive(MessageReader& message)
{
    const Code code = message.u8();
    // Registered handlers come first, then the `unparsed` hook. A code that neither takes is
    // logged and the connection goes on.
    if (!m_dispatcher.dispatch(code, message) && !unparsed(code, message))
        log::debug("Skipping a message with the unknown code %d", code);
    // These never change what the map shows; a chat line that does goes through the map's own texts.
    using namespace protocol::server;
    if (code != Pong::code && code != Extended::code && code != TextMessage::code)
        m_map.changed.raise();
}

void Session::accept(CreatureId playerId, bool gameMaster)
{
    if (m_state != State::Connecting)
        throw ProtocolError("the login was accepted twice");
    // From here on `sendRaw` lets messages through, so handlers of `entered` can already send, and
    // they find the player in place.
    m_state = State::Accepted;
    m_gameMaster = gameMaster;
    m_player = std::make_shared<LocalPlayer>(m_things, playerId);
    m_player->name = m_login.characterName;
    m_player->kind = CreatureType::Player;
    m_game.entered.raise();
}

void Session::start()
{
    // The map must hold the very object made in `accept`, not just a creature with the same id.
    // The state is tested first because `m_player` may be null before the login is accepted.
    if (m_state != State::Accepted || m_map.creature(m_player->id()) != m_player)
        throw ProtocolError("the world is ready without the player in it");
    m_state = State::Online;
    m_game.started.raise();
}

void Session::close()
{
    finish([] {});
}

// The state changes first, so a nested call from one of the handlers returns at once and the end
// is told a single time. When already Offline, `tellWhy` does not run either. The map and the
// player are cleared last, so handlers of the reason, of `ended` and of `cleared` can still read
// them. `ended` is raised only for a game that had started.
void Session::finish(const Action& tellWhy)
{
    const State was = std::exchange(m_state, State::Offline);
    if (was == State::Offline)
        return;
    m_connection.close();
    tellWhy();
    if (was == State::Online)
        m_game.ended.raise();
    cleared.raise();
    m_map.clear();
    m_player.reset();
    m_gameMaster = false;
}

// `sendLogin` uses the connection directly, as its message has to leave while the state is still
// Connecting.
void Session::sendRaw(const QByteArray& message)
{
    if (m_state == State::Accepted || m_state == State::Online)
        m_connection.send(message);
}

// Returns a shared pointer by value, so the caller's player stays alive even if `finish` resets
// `m_player` meanwhile.
std::shared_ptr<LocalPlayer> Session::requirePlayer() const
{
    if (!m_player)
        throw ProtocolError("a message about the player came before the login was accepted");
    return m_player;
}

// Only gives the item its position; it does not put it on the map's tile.
ItemPtr Session::makeItem(const ItemData& data, Position position) const
{
    auto item = std::make_shared<Item>(m_things, data.id, data.countOrSubType);
    item->position = position;
    return item;
}

std::optional<ThingRef> Session::reference(const ThingPtr& thing) const
{
    // Covers a null thing as well as one without a valid position.
    if (!thing || !thing->position.isValid())
        return std::nullopt;
    if (const CreaturePtr creature = thing->asCreature())
        return ThingRef{.position = creature->position, .creatureId = creature->id()};

    const ItemPtr item = thing->asItem();
    ThingRef reference{.position = item->position, .itemId = quint16(item->id())};
    // The index is the item's place in the tile's list from 0, so the third item gets 2. Without a
    // tile it keeps its default.
    if (const Tile* tile = m_map.tile(item->position))
        reference.index = quint8(std::ranges::find(tile->items, item) - tile->items.begin());
    return reference;
}

} // namespace velmo
