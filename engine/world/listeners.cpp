/*
 * Registers the handlers that write the server's messages into the map, the creatures and the
 * local player. A handler that both stores a value and raises an event stores first, so that
 * listeners read the new state. A position off the map, an overfull tile or an unknown slot throws
 * a `ProtocolError`. The handlers hold the session, map, walker and game by reference, so these
 * must outlive the registrations.
 */
#include "engine/world/listeners.h"

#include "engine/world/map.h"
#include "engine/world/protocol/creatures.h"
#include "engine/world/protocol/player.h"
#include "engine/world/protocol/talk.h"
#include "engine/world/session.h"
#include "engine/world/walker.h"

namespace velmo {
namespace {

using namespace protocol;

constexpr Millis SquareTime = 1s;
/// A `ThingRef` can name no more.
constexpr size_t MaxTileItems = 256;

Position onMap(Position position)
{
    if (!position.isOnMap() || position.z > FloorLower)
        throw ProtocolError("a position is not on the map");
    return position;
}

/// An item that is still there stays the same object, so that a drag or a menu that holds it stays good.
void updateTile(Session& session, const TileData& data)
{
    // The count and the position are both checked before anything is written, so a refused tile
    // leaves the map as it was.
    if (data.items.size() > MaxTileItems)
        throw ProtocolError("too many items on a tile");
    const Tile* tile = session.map().tile(onMap(data.position));
    std::vector<ItemPtr> items;
    for (const ItemData& itemData : data.items) {
        ItemPtr item = session.makeItem(itemData);
        // Each pass adds one item, so `items.size()` is the index of the current one, and old and
        // new are compared place by place. With A, B, C on the tile and A, C in the message, A is
        // kept, but C meets B at index 1 and becomes a new object.
        if (tile && items.size() < tile->items.size()) {
            const ItemPtr& old = tile->items[items.size()];
            if (old->matches(item->id(), item->subType()) && old->count() == item->count())
                item = old;
        }
        items.push_back(std::move(item));
    }
    session.map().setItems(data.position, std::move(items));
}

void addCreature(Session& session, const CreatureData& data)
{
    // Checked first, so that a bad position throws before the player's fields are touched.
    const Position position = onMap(data.position);
    // The player's own id keeps the existing object, and with it the stats and inventory. Any
    // other id gets a new object, which replaces one of the same id in `Map::addCreature`.
    CreaturePtr creature = session.requirePlayer();
    if (data.id != creature->id())
        creature = std::make_shared<Creature>(session.things(), data.id);
    creature->name = data.name;
    creature->kind = data.kind;
    creature->direction = data.direction;
    creature->outfit = data.outfit;
    creature->healthPercent = std::min<int>(data.healthPercent, 100);
    creature->speed = data.speed;
    creature->light = data.light;
    creature->passable = data.passable;
    creature->skull = data.marks.skull;
    creature->shield = data.marks.shield;
    creature->emblem = data.marks.emblem;
    creature->icon = data.marks.icon;
    // Comes last because it raises the events of the appearance, whose handlers then find the
    // fields filled.
    session.map().addCreature(creature, position);
}

/// The handler gets the creature that the message names; a message about an unknown one is dropped.
template<typename Message, typename Handler>
void onCreature(Session& session, Handler handler)
{
    // `map` is bound to the session's map itself, while `handler` is copied, since the parameter
    // is gone by the time a message arrives.
    session.on<Message>([&map = session.map(), handler](const Message& message) {
        if (const CreaturePtr creature = map.creature(message.id))
            handler(creature, message);
    });
}

// `type_identity_t` leaves the type to the field alone, so the value converts to it. `exchange`
// writes the new value and returns the old one, so the event follows the write and needs a
// difference: 80 to 60 raises it with 60 in place, 60 to 60 does not.
template<typename Value>
void change(const CreaturePtr& creature, Value Creature::*field, std::type_identity_t<Value> value,
            const Event<CreaturePtr>& changed)
{
    if (std::exchange((*creature).*field, value) != value)
        changed.raise(creature);
}

void listenToSteps(Session& session, Walker& walker)
{
    onCreature<server::CreatureMove>(session, [&](const CreaturePtr& creature, const auto& move) {
        // The player's own moves go to the walker, and the lines below run for other creatures
        // only.
        if (creature->isLocalPlayer())
            return walker.onServerMove(onMap(move.to), move.facing, Millis(move.duration));
        creature->direction = move.facing;
        session.map().moveCreature(creature, onMap(move.to), session.scheduler().now(), Millis(move.duration));
    });
    onCreature<server::CreatureTurn>(session, [&](const CreaturePtr& creature, const auto& turn) {
        // The answer to an earlier turn must not twist a step that has begun since.
        if (!creature->isLocalPlayer() || !creature->isWalking(session.scheduler().now()))
            creature->direction = turn.direction;
    });
}

} // namespace

void listenToMap(Session& session)
{
    // Capturing this reference by reference binds the handlers to the map itself, so they stay
    // good after the function returns.
    Map& map = session.map();
    // Tiles are applied one by one: when one is refused, those before it stay written and the rest
    // are skipped.
    session.on<server::Tiles>([&](const auto& message) {
        for (const TileData& tile : message.tiles)
            updateTile(session, tile);
    });
    session.on<server::ForgetTiles>([&](const auto& message) {
        for (const Position position : message.positions)
            map.forgetTile(position);
    });
    session.on<server::AwareRange>([&](const auto& range) { map.setAwareRange({range.width, range.height}); });
    session.on<server::WorldLight>([&](const auto& message) { map.setWorldLight(message.light); });
    session.on<server::Effect>([&](const auto& effect) { map.addEffect(effect.id, effect.position); });
    session.on<server::Missile>([&](const auto& missile) { map.addMissile(missile.id, missile.from, missile.to); });
    session.on<server::AnimatedText>(
        [&](const auto& text) { map.addAnimatedText(text.text, text.color, text.position); });
}

void listenToCreatures(Session& session, Walker& walker)
{
    Map& map = session.map();
    listenToSteps(session, walker);
    session.on<server::CreatureAppear>([&](const auto& message) { addCreature(session, message.creature); });
    session.on<server::CreatureRemove>([&](const auto& message) { map.removeCreature(message.id); });
    onCreature<server::CreatureHealth>(session, [&](const CreaturePtr& creature, const auto& health) {
        change(creature, &Creature::healthPercent, std::min<int>(health.percent, 100), map.healthChanged);
    });
    onCreature<server::CreatureOutfit>(session, [&](const CreaturePtr& creature, const auto& message) {
        change(creature, &Creature::outfit, message.outfit, map.outfitChanged);
    });
    onCreature<server::CreatureSpeed>(session, [&](const CreaturePtr& creature, const auto& message) {
        change(creature, &Creature::speed, message.speed, map.speedChanged);
    });
    onCreature<server::CreatureLight>(
        session, [](const CreaturePtr& creature, const auto& message) { creature->light = message.light; });
    // Each mark is compared on its own, so a message that differs only in the skull raises only
    // `skullChanged`.
    onCreature<server::CreatureMarked>(session, [&](const CreaturePtr& creature, const auto& message) {
        change(creature, &Creature::skull, message.marks.skull, map.skullChanged);
        change(creature, &Creature::shield, message.marks.shield, map.shieldChanged);
        change(creature, &Creature::emblem, message.marks.emblem, map.emblemChanged);
        change(creature, &Creature::icon, message.marks.icon, map.iconChanged);
    });
    onCreature<server::CreatureKind>(session, [&](const CreaturePtr& creature, const auto& message) {
        // Written before the kind, so that handlers of `typeChanged` read both new values. A
        // change of `passable` alone raises nothing.
        creature->passable = message.passable;
        change(creature, &Creature::kind, message.kind, map.typeChanged);
    });
    onCreature<server::CreatureIcons>(session, [&](const CreaturePtr& creature, const auto& icons) {
        // Passed on without being stored or compared, so a repeated message raises the event
        // again.
        map.iconsChanged.raise(creature, icons.icon, icons.category, icons.count);
    });
    onCreature<server::CreatureSquare>(session, [&](const CreaturePtr& creature, const auto& square) {
        // A new square replaces a running one, and its full second starts now, whatever time was
        // left.
        creature->timedSquare = square.color;
        creature->timedSquareEnd = session.scheduler().now() + SquareTime;
    });
}

void listenToPlayer(Session& session)
{
    Game& game = session.game();
    session.on<server::Stats>([&](const auto& message) {
        // `exchange` stores the new stats and hands the event the old ones, so a handler can
        // compare the two.
        game.statsChanged.raise(std::exchange(session.requirePlayer()->stats, message.stats));
    });
    session.on<server::States>([&](const auto& message) {
        session.requirePlayer()->states = message.states;
        game.statesChanged.raise();
    });
    session.on<server::Blessings>([&](const auto& message) {
        game.blessingsChanged.raise(std::exchange(session.requirePlayer()->blessings, message.blessings));
    });
    session.on<server::BasicData>([&](const auto& data) {
        session.requirePlayer()->vocation = data.vocation;
        session.requirePlayer()->premium = data.premium;
    });
    session.on<server::Inventory>([&](const auto& message) {
        // Guards the array index below: slots 1 to 13 pass, while 0, `InventorySlotOther`, is
        // refused.
        if (message.slot < InventorySlotFirst || message.slot > InventorySlotPurse)
            throw ProtocolError("no such inventory slot");
        const ItemPtr item =
            message.item ? session.makeItem(*message.item, Position::inventorySlot(message.slot)) : nullptr;
        const ItemPtr previous = std::exchange(session.requirePlayer()->inventory[message.slot], item);
        // The item that left the slot loses its position before the event hands it out, so it no
        // longer claims to lie there.
        if (previous)
            previous->position = {};
        game.inventoryChanged.raise(message.slot, item, previous);
    });
    session.on<server::Death>([&](const auto& death) {
        session.requirePlayer()->dead = true;
        game.died.raise(death.type, death.penalty);
    });
}

void listenToTalk(Session& session)
{
    Game& game = session.game();
    session.on<server::Extended>(
        [&](const auto& message) { game.extendedMessage.raise(message.channel, message.text); });
    session.on<server::TextMessage>([&](const auto& message) { game.textMessage.raise(message.mode, message.text); });
    session.on<server::Talk>([&](const auto& talk) {
        // The braces fill a `TalkLine` by position, so the order here must follow its fields.
        game.talked.raise({talk.name, talk.level, talk.mode, talk.text, talk.channelId, talk.position});
    });
}

} // namespace velmo
