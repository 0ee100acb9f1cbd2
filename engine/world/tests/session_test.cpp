/*
 * Runs a whole game against a sandbox server and checks what the session does to the world: login
 * and logout, broken messages, containers, targets, tiles, texts and lost connections. A test
 * changes the server's world with stage commands or sends a message itself, lets the stage settle,
 * and then looks at the game. Listeners append to one list of events, so that their order can be
 * compared as well.
 */
#include "engine/world/containers.h"
#include "engine/world/map.h"
#include "engine/world/protocol/containers.h"
#include "engine/world/protocol/creatures.h"
#include "engine/world/protocol/login.h"
#include "engine/world/protocol/player.h"
#include "engine/world/session.h"
#include "gamelib/player.h"
#include "tools/sandbox/world.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

namespace server = protocol::server;

/// A message with the code of a real one and one byte of fields.
template<protocol::Code Number>
struct Stub {
    static constexpr protocol::Code code = Number;
    quint8 field = 7;
};

class GameSession : public testing::Test {
protected:
    void receive(const auto& message)
    {
        stage.world().send(message);
        stage.settle();
    }

    template<typename... Args>
    void record(Event<Args...>& event, const QString& name)
    {
        scope.on(event, [this, name] { events << name; });
    }

    // Counted from where the player stands now, not from where the test began. The tile must
    // exist, as the pointer is followed unchecked.
    const Tile& tile(int dx, int dy) { return *game.map().tile(game.localPlayer()->position.translated(dx, dy)); }

    scenario::Stage stage;
    Game& game = stage.game();
    Containers& containers = game.containers();
    Scope scope{stage.scheduler()};
    QStringList events;
};

TEST_F(GameSession, TheWorldIsStillThereWhileTheGameEnds)
{
    stage.run("container Box 4 coin:5\ncreature Foe 128 1,0");
    game.attack(tile(1, 0).topCreature());
    scope.on(game.ended, [&] {
        // Listeners to the end may still read the player, the target and the containers, though
        // the game already counts as offline. All of it is cleared only after they have run.
        EXPECT_TRUE(game.localPlayer() && game.attackedCreature() && containers.find(0) && !game.isOnline());
        events << "ended";
    });
    stage.run("logout");
    // Shows that the listener ran, and once; otherwise its expectation could be skipped unnoticed.
    EXPECT_EQ(events, QStringList{"ended"});
    EXPECT_FALSE(game.localPlayer() || game.attackedCreature() || containers.find(0));
    EXPECT_TRUE(game.map().creatures().empty());
}

TEST_F(GameSession, ADamagedMessageEndsInAConnectionErrorAndAnUnknownOneIsSkipped)
{
    // Code 250 has no parser, so the message arrives here with its fields unread, and the one byte
    // gives 7.
    scope.wrap(game.session().unparsed, [&](const auto&, int code, MessageReader& fields) {
        events << format("raw %d %d", code, fields.u8());
        return true;
    });
    receive(Stub<250>());
    EXPECT_EQ(events, QStringList{"raw 250 7"});

    scope.on(game.connectionError, [&](int code, bool) { events << QString::number(code); });
    record(game.ended, "ended");
    const auto expectFailure = [&](const auto& message) {
        events.clear();
        receive(message);
        EXPECT_EQ(events, QStringList({"71", "ended"})) << int(message.code);
        // Each failure ends the game, so the next message needs a new login.
        stage.logIn();
    };
    // The code is known, but one byte is too short for its fields. The messages below are complete
    // and fail by their values, such as a slot, a container number or a floor out of range.
    expectFailure(Stub<server::Stats::code>());
    expectFailure(server::LoginAccepted{});
    expectFailure(server::Inventory{.slot = 14});
    expectFailure(server::ContainerOpen{.id = 200});
    expectFailure(server::CreatureMove{.id = game.localPlayer()->id(), .to = {1, 1, 99}});
}

TEST_F(GameSession, ContainersGetTheirNumbersAtOnceAndReportEachChange)
{
    record(containers.opened, "opened");
    record(containers.closed, "closed");
    scope.on(containers.sizeChanged, [&](const ContainerPtr&, int size) { events << QString::number(size); });
    stage.run("give 3 coin:5 bag");
    // The number is returned before the server has answered, so a second container can be opened
    // at once and gets 1.
    EXPECT_EQ(containers.open(game.localPlayer()->inventoryItem(InventorySlotBack)), 0);
    EXPECT_EQ(containers.open(game.localPlayer()->inventoryItem(InventorySlotLeg)), 1);
    stage.settle();

    const ContainerPtr outer = containers.find(0);
    const auto inner =
        std::ranges::find_if(outer->items, [](const ItemPtr& item) { return item->has(ThingAttr::Container); });
    // The bag and the coins are the only two items, and their order is left open: the coins are
    // whichever is not the bag.
    const ItemPtr coins = outer->items[inner == outer->items.begin() ? 1 : 0];
    EXPECT_EQ(findPlayerItem(game, (*inner)->id()), game.localPlayer()->inventoryItem(InventorySlotBack));
    EXPECT_EQ(getItemsCount(game, coins->id()), 5);
    game.move(coins, (*inner)->position, 5);
    stage.settle();
    // Opening from within a container reuses its number, so the inner bag takes over 0.
    EXPECT_EQ(containers.open(outer->itemAt(0), outer), 0);
    stage.settle();
    // Two containers open, the coins leave the outer one with a size of 1, then the inner bag
    // opens as 0 and the outer one is reported closed.
    EXPECT_EQ(events, QStringList({"opened", "opened", "1", "opened", "closed"}));

    // Undoes the move: the coins go back to the outer bag, which is then shown again with both
    // items.
    containers.moveToParent(containers.find(0)->itemAt(0), 5);
    containers.openParent(containers.find(0));
    stage.settle();
    EXPECT_EQ(containers.find(0)->size, 2);

    // A slot beyond the contents and a container that is not open are ignored, without a
    // connection error.
    receive(server::ContainerUpdate{.id = 0, .slot = 900});
    receive(server::ContainerRemove{.id = 9});
    EXPECT_EQ(containers.find(0)->items.size(), 2u);
}

TEST_F(GameSession, ATargetIsAttackedOrFollowedUntilItLeaves)
{
    stage.run("creature Foe 128 2,0");
    const CreaturePtr foe = tile(2, 0).topCreature();
    game.attack(foe);
    game.follow(foe);
    EXPECT_TRUE(!game.attackedCreature() && game.followedCreature() == foe);
    stage.run("remove-creature Foe");
    // The test still owns the creature, but the map no longer knows it, so the attack is refused.
    game.attack(foe);
    EXPECT_FALSE(game.attackedCreature() || game.followedCreature());
}

TEST_F(GameSession, ATilesTopThingsAndAnItemKeptAcrossItsChanges)
{
    stage.run("item coin:3 1,0");
    const ThingPtr coins = tile(1, 0).topUseThing();
    stage.run("item potion 1,0\ncreature Foe 128 1,0");
    const Tile& pile = tile(1, 0);
    // The same object as before, not an equal one: a menu or a drag that holds it stays valid as
    // the pile grows.
    EXPECT_EQ(pile.items.at(1), coins);
    EXPECT_EQ(pile.topUseThing(), pile.items.at(2));
    EXPECT_EQ(pile.topMoveThing(), pile.items.at(2));
    // Looking and using with something pick the creature; plain use and moving pass over it to the
    // item on top.
    EXPECT_EQ(pile.topLookThing(), pile.topCreature());
    EXPECT_EQ(pile.topMultiUseThing(), pile.topCreature());
    EXPECT_EQ(tile(2, 0).topUseThing(), tile(2, 0).ground());
}

TEST_F(GameSession, ARoofHidesItsFloorAndThoseAbove)
{
    Map& map = game.map();
    const Position camera = game.localPlayer()->position;
    EXPECT_EQ(map.visibleFloors(camera).highest, 0);
    // The roof is two floors up and two tiles along both axes. From floor 7 that is floor 5, so 6
    // is the highest one left.
    map.setItems(camera.translated(2, 2, -2),
                 {std::make_shared<Item>(stage.client().things(), tile(0, 0).ground()->id())});
    EXPECT_EQ(map.visibleFloors(camera).highest, 6);
    // Below ground the view ends at floor 8 and does not reach the surface.
    EXPECT_EQ(map.visibleFloors({0, 0, 9}).highest, 8);
    EXPECT_EQ(map.visibleFloors({0, 0, 15}).lowest, 15);
}

TEST_F(GameSession, TextsAreBoundedAndExpire)
{
    Map& map = game.map();
    for (int index = 0; index < 2000; ++index) {
        map.addAnimatedText("1", Qt::red, {index, 0, 7});
        map.addStaticText("Ash says:", QString::number(index), Qt::yellow, {0, 0, 7});
    }
    EXPECT_LT(map.animatedTexts().size(), 1000u);
    // Texts with the same heading and place share one entry, which keeps its last six lines.
    EXPECT_EQ(map.staticTexts().at(0).text, "1994\n1995\n1996\n1997\n1998\n1999");
    stage.wait(3s);
    EXPECT_TRUE(map.animatedTexts().empty() && map.staticTexts().empty());
}

TEST_F(GameSession, ASilentServerFirstFailsThenTimesOut)
{
    record(game.connectionError, "error");
    stage.wait(2s);
    EXPECT_TRUE(game.isConnectionOk() && game.ping() >= 0);
    // Only the clock moves here, so the server answers nothing. After 10 s the connection is bad
    // but the game goes on; after 35 s it ends in a single error.
    stage.scheduler().advance(10s);
    EXPECT_TRUE(game.isOnline() && !game.isConnectionOk());
    stage.scheduler().advance(25s);
    EXPECT_EQ(events, QStringList{"error"});
}

} // namespace
} // namespace velmo
