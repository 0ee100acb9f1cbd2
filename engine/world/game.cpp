/*
 * Builds the parts of one game around a shared session and turns the basic actions into protocol
 * messages. An action on a thing first asks the session for a reference to it and sends nothing
 * when there is none. Attacking and following go to the targets part, and incoming messages reach
 * the model through the listeners registered at construction.
 */
#include "engine/world/game.h"

#include "engine/world/chat.h"
#include "engine/world/combat.h"
#include "engine/world/containers.h"
#include "engine/world/dialogs.h"
#include "engine/world/features.h"
#include "engine/world/listeners.h"
#include "engine/world/map.h"
#include "engine/world/market.h"
#include "engine/world/minimap.h"
#include "engine/world/npc_trade.h"
#include "engine/world/party.h"
#include "engine/world/pinger.h"
#include "engine/world/protocol/login.h"
#include "engine/world/protocol/player.h"
#include "engine/world/protocol/talk.h"
#include "engine/world/quests.h"
#include "engine/world/session.h"
#include "engine/world/skills.h"
#include "engine/world/targets.h"
#include "engine/world/trade.h"
#include "engine/world/violations.h"
#include "engine/world/vips.h"
#include "engine/world/walker.h"
#include "engine/world/wardrobe.h"

namespace velmo {
namespace {

using namespace protocol;

// The id travels as 16 bits, so it must lie within 0 to 65535.
ThingRef carried(int itemId)
{
    return {.position = ThingRef::Carried, .itemId = quint16(itemId)};
}

/// An item that lies nowhere, such as a hotkey's, stands for any carried one of its id.
std::optional<ThingRef> usable(const Session& session, const ThingPtr& thing)
{
    // A null thing fails this test and goes to the session as it is, and so does an item with a
    // valid position.
    if (const ItemPtr item = thing ? thing->asItem() : nullptr; item && !item->position.isValid())
        return carried(item->id());
    return session.reference(thing);
}

} // namespace

// Members are built from top to bottom and destroyed the other way round, so the map stands above
// the session and the session above the parts that take it.
struct Game::Parts {
    Parts(Game& game, const Things& things, Scheduler& scheduler)
        : map(things, scheduler), session(game, map, things, scheduler)
    {
        // The body runs when every member is built, so the walker exists before the creature
        // handlers take a reference to it.
        listenToMap(session);
        listenToCreatures(session, walker);
        listenToPlayer(session);
        listenToTalk(session);
    }

    Features features;
    Map map;
    Session session;
    Pinger pinger{session};
    Walker walker{session};
    Minimap minimap{session, walker};
    Skills skills{session};
    Combat combat{session};
    Wardrobe wardrobe{session};
    Targets targets{session};
    Containers containers{session};
    Party party{session};
    Chat chat{session};
    Vips vips{session};
    Violations violations{session};
    Quests quests{session};
    Dialogs dialogs{session};
    Market market{session};
    NpcTrade npcTrade{session};
    Trade trade{session};

    // Each `shared_ptr<void>` comes from `make_shared` of the real type and so still destroys its
    // value correctly.
    std::map<std::type_index, std::shared_ptr<void>> kept;
    /// After the game's end, when the modules' handlers have run.
    Subscription forgetKept = session.cleared.subscribe([this] { kept.clear(); });
};

// While the parts are being built `m_parts` is still unset, so none of their constructors may call
// an accessor of the game. Its events can be used by then, as they are declared before `m_parts`.
Game::Game(const Things& things, Scheduler& scheduler) : m_parts(std::make_unique<Parts>(*this, things, scheduler)) {}

// Defined here, where `Parts` is complete, because the `unique_ptr` has to delete it.
Game::~Game() = default;

// A type not seen before gets a null entry, which `keptForGame` then fills. The reference survives
// later insertions, as a `std::map` never moves its entries, so a kept value may ask for another
// one while it is being made.
std::shared_ptr<void>& Game::keptValue(std::type_index type)
{
    return m_parts->kept[type];
}

Map& Game::map()
{
    return m_parts->map;
}

Walker& Game::walker()
{
    return m_parts->walker;
}

Minimap& Game::minimap()
{
    return m_parts->minimap;
}

Skills& Game::skills()
{
    return m_parts->skills;
}

Combat& Game::combat()
{
    return m_parts->combat;
}

Wardrobe& Game::wardrobe()
{
    return m_parts->wardrobe;
}

Containers& Game::containers()
{
    return m_parts->containers;
}

Party& Game::party()
{
    return m_parts->party;
}

Chat& Game::chat()
{
    return m_parts->chat;
}

Vips& Game::vips()
{
    return m_parts->vips;
}

Violations& Game::violations()
{
    return m_parts->violations;
}

Quests& Game::quests()
{
    return m_parts->quests;
}

Dialogs& Game::dialogs()
{
    return m_parts->dialogs;
}

Market& Game::market()
{
    return m_parts->market;
}

NpcTrade& Game::npcTrade()
{
    return m_parts->npcTrade;
}

Trade& Game::trade()
{
    return m_parts->trade;
}

Features& Game::features()
{
    return m_parts->features;
}

Session& Game::session()
{
    return m_parts->session;
}

void Game::loginWorld(const WorldLogin& login)
{
    session().login(login);
}

// A session that is already online stays untouched.
void Game::cancelLogin()
{
    if (isLoggingIn())
        session().close();
}

void Game::safeLogout()
{
    session().send(client::Logout{});
}

void Game::forceLogout()
{
    // The logout has to be sent before the session closes.
    safeLogout();
    session().close();
}

bool Game::isOnline() const
{
    return m_parts->session.isOnline();
}

bool Game::isLoggingIn() const
{
    return m_parts->session.isLoggingIn();
}

bool Game::isConnectionOk() const
{
    return m_parts->pinger.isAnswered();
}

bool Game::isGameMaster() const
{
    return m_parts->session.isGameMaster();
}

QString Game::characterName() const
{
    return m_parts->session.characterName();
}

QString Game::worldName() const
{
    return m_parts->session.worldName();
}

std::shared_ptr<LocalPlayer> Game::localPlayer() const
{
    return m_parts->session.localPlayer();
}

int Game::ping() const
{
    return m_parts->pinger.roundTrip();
}

void Game::setPingInterval(Millis interval)
{
    m_parts->pinger.setInterval(interval);
}

// Each side travels as one byte, so it must lie within 0 to 255.
void Game::changeMapAwareRange(QSize tiles)
{
    session().send(client::ChangeAwareRange{quint8(tiles.width()), quint8(tiles.height())});
}

void Game::talk(const QString& text)
{
    if (!text.isEmpty())
        session().send(client::Talk{MessageMode::Say, text});
}

void Game::sendExtended(int channel, const QString& text)
{
    session().send(client::Extended{quint8(channel), text});
}

void Game::look(const ThingPtr& thing)
{
    if (const auto reference = session().reference(thing))
        session().send(client::Look{*reference});
}

void Game::use(const ThingPtr& thing)
{
    if (const auto reference = usable(session(), thing))
        session().send(client::Use{*reference});
}

void Game::useWith(const ThingPtr& thing, const ThingPtr& target)
{
    // Only the used thing may stand for a carried item; the target must be one that the session
    // itself can reference.
    const auto reference = usable(session(), thing);
    const auto targetReference = session().reference(target);
    if (reference && targetReference)
        session().send(client::UseWith{*reference, *targetReference});
}

// Names the item by its id alone, so the caller needs no item object.
void Game::useInventoryItem(int itemId)
{
    session().send(client::Use{carried(itemId)});
}

void Game::useInventoryItemWith(int itemId, const ThingPtr& target)
{
    if (const auto reference = session().reference(target))
        session().send(client::UseWith{carried(itemId), *reference});
}

// The count is clamped before the cast, so 0 goes out as 1, and 70000 as 65535 rather than
// wrapping to 4464.
void Game::move(const ThingPtr& thing, Position to, int count)
{
    if (const auto reference = session().reference(thing))
        session().send(client::Move{*reference, to, quint16(std::clamp(count, 1, 0xffff))});
}

void Game::rotate(const ThingPtr& thing)
{
    if (const auto reference = session().reference(thing))
        session().send(client::Rotate{*reference});
}

void Game::requestTrade(const ThingPtr& thing, const CreaturePtr& partner)
{
    if (const auto reference = session().reference(thing); reference && partner)
        session().send(client::RequestTrade{*reference, partner->id()});
}

void Game::mount(bool mounted)
{
    session().send(client::Mount{mounted});
}

void Game::attack(const CreaturePtr& creature)
{
    m_parts->targets.attack(creature);
}

void Game::follow(const CreaturePtr& creature)
{
    // Null ends the following but leaves an auto-walk running.
    if (creature)
        walker().stopAutoWalk();
    m_parts->targets.follow(creature);
}

void Game::cancelAttackAndFollow()
{
    walker().stopAutoWalk();
    m_parts->targets.cancel();
}

CreaturePtr Game::attackedCreature() const
{
    return m_parts->targets.attacked();
}

CreaturePtr Game::followedCreature() const
{
    return m_parts->targets.followed();
}

} // namespace velmo
