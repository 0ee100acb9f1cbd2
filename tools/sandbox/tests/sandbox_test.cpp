/*
 * Drives the client's game against the sandbox world and checks what the player would see. Calls
 * on `game` make requests, and the stage's `settle`, `wait` or `run` lets the answers arrive, so
 * expectations on the outcome come after one of these. The three fixtures share their helpers and
 * differ in the setup they give the stage.
 */
#include "engine/net/http.h"
#include "engine/world/containers.h"
#include "engine/world/dialogs.h"
#include "engine/world/map.h"
#include "engine/world/party.h"
#include "engine/world/walker.h"
#include "tools/sandbox/local_client.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

class SandboxPlay : public testing::Test {
protected:
    explicit SandboxPlay(scenario::Setup setup = {}) : stage(setup) {}

    Position position() { return game.localPlayer()->position; }

    // Waits after each step, so that one is finished before the next is asked for.
    void walk(Direction direction, int steps = 1)
    {
        for (; steps > 0; --steps) {
            game.walker().walk(direction);
            stage.run("wait 600");
        }
    }

    /// The counts of the items on the shown page of container 0.
    std::vector<int> counts()
    {
        // Lets the answers to earlier moves arrive first. Container 0 must be open, since the
        // result of `find` is used unchecked.
        stage.settle();
        std::vector<int> all;
        for (const ItemPtr& item : game.containers().find(0)->items)
            all.push_back(item->count());
        return all;
    }

    ItemPtr itemInContainer(int slot) { return game.containers().find(0)->itemAt(slot); }

    // Must stay above `game`, which is bound to the game that the stage holds.
    scenario::Stage stage;
    Game& game = stage.game();
};

class SandboxTown : public SandboxPlay {
protected:
    SandboxTown() : SandboxPlay({.sandbox = true}) {}
};

class SandboxLogin : public SandboxPlay {
protected:
    SandboxLogin() : SandboxPlay({.offline = true}) {}
};

TEST_F(SandboxLogin, TheWorldChecksThePasswordAndKeepsAQueue)
{
    QStringList events;
    const auto onError = game.loginError.subscribe([&] { events << "error"; });
    const auto onWait = game.loginWait.subscribe([&](const QString&, int time) { events << QString::number(time); });
    // Prepares a fresh login each time and tells whether it ended in the world.
    const auto attempt = [&](const QString& character, const QString& password) {
        WorldLogin login = sandbox::prepareLogin(game, stage.sandbox(), character);
        login.password = password;
        game.loginWorld(login);
        stage.settle();
        return game.isOnline();
    };
    // A wrong password and an unknown character each give an error. The third attempt is told to
    // wait 5 seconds, and after that time the same login succeeds.
    EXPECT_FALSE(attempt("Aurora", "wrong"));
    EXPECT_FALSE(attempt("Nobody", "demo"));
    EXPECT_FALSE(attempt("Paciente", "demo"));
    stage.wait(5s);
    EXPECT_TRUE(attempt("Paciente", "demo"));
    EXPECT_EQ(events, QStringList({"error", "error", "5"}));
}

TEST_F(SandboxLogin, TheCardPageAnswersForKnownNames)
{
    QByteArray body;
    // The unknown name gets no line in the answer, and the known one is found although it is asked
    // for in small letters.
    const QString url = stage.client().config().siteUrl + "velmo_api/chars.php?names=Nobody,bruno%20mar";
    const auto request = stage.client().http().get(url, 10s, [&](const HttpReply& reply) { body = reply.body; });
    stage.settle();
    EXPECT_EQ(body, "Bruno Mar|8|128|116|87|57|95|0|2|Alvorada\n");
}

TEST_F(SandboxTown, StairsAndTheCaveLeadThereAndBack)
{
    // Each place is on floor 7 and is paired with the floor it leads to.
    const std::pair<Position, int> passages[]{{{711, 776, 7}, 6}, {{701, 778, 7}, 6}, {{693, 769, 7}, 8}};
    for (const auto& [passage, floor] : passages) {
        // Starts one tile south of the passage, so that a single step north enters it. The step
        // back goes towards the same x and y from the other floor.
        stage.run(format("teleport %d,%d,7", passage.x, passage.y + 1));
        walk(Direction::North);
        ASSERT_EQ(position().z, floor);
        walk(position().directionTo(passage));
        EXPECT_EQ(position().z, 7);
        // The client's idea of the position must agree with the world's after both changes of
        // floor.
        EXPECT_EQ(position(), stage.world().player().position);
    }
}

TEST_F(SandboxTown, ThePlayersActionsReachTheScriptsRules)
{
    // Messages and speech go into one list, which is checked at the end without regard to order or
    // to further lines.
    QStringList heard;
    const auto onText = game.textMessage.subscribe([&](MessageMode, const QString& text) { heard << text; });
    const auto onTalk = game.talked.subscribe([&](const TalkLine& line) { heard << line.text; });
    // Answers any dialog at once with its last choice, so that using the lever can run to its end.
    const auto onDialog = game.dialogs().modalDialogOpened.subscribe([&](const ModalDialog& dialog) {
        game.dialogs().answerModalDialog(dialog.id, dialog.enterButton, dialog.choices.back().id);
    });

    stage.run("use \"Alavanca do sol\"");
    EXPECT_EQ(game.map().worldLight().radius, 50);
    game.look(game.map().tile({719, 782, 7})->topLookThing());
    // The plain things of the town are told in the players' language, not by the names the things file gives them.
    game.look(game.map().tile({715, 784, 7})->topLookThing());
    // Health goes down to 1 here so that the potion used below has something to restore.
    stage.run("greet \"Pescador Tito\"\nstats health=1");
    EXPECT_THAT(heard, testing::IsSupersetOf(QStringList{"Voce ve Alavanca do sol.", "Voce ve uma calcada.", "hi",
                                                         "Psiu! Assim voce espanta os peixes."}));

    game.useInventoryItemWith(stage.world().catalog().item("super potion")->id, game.localPlayer());
    stage.settle();
    EXPECT_EQ(game.localPlayer()->stats.health, 500);
}

TEST_F(SandboxPlay, AScenarioTakesFiguresFromTheSandboxsVariablesAsTheyAreNow)
{
    // `${gold:.}` writes 1250 as 1.250, while `$500` is left as it stands because it names no
    // variable.
    stage.run("set gold 1250\nmessage Status \"Saldo: 1.250 gp ($gold), custa $500\"\n"
              "shows \"Saldo: ${gold:.} gp (${gold}), custa $500\"");
    stage.run("set gold 900");
    const auto fails = [&](const char* step, const char* reason) {
        EXPECT_THAT([&] { stage.run(step); }, testing::ThrowsMessage<script::StepError>(testing::HasSubstr(reason)))
            << step;
    };
    // The text reported as expected holds 900, which shows that the value is looked up when the
    // step runs.
    fails("shows \"Saldo: $gold gp\"", "Saldo: 900 gp");
    fails("hides \"$nobody\"", "the sandbox has no variable \"nobody\"");
}

TEST_F(SandboxPlay, AnInvitedPlayerJoinsAndCanBeFollowed)
{
    stage.run("creature Guest trainer 5,0 id=2 kind=player\ncreature Other trainer 0,3");
    const CreaturePtr guest = game.map().creature(2);
    game.party().invite(2);
    game.follow(guest);
    // The guest stands at 5,0, so following ends on the tile beside it.
    stage.run("wait 4000\nplayer-at 4,0");
    EXPECT_EQ(std::pair(game.localPlayer()->shield, guest->shield), std::pair(4, 3));
}

TEST_F(SandboxPlay, StacksSplitJoinAndMoveUpFromTheNextPage)
{
    // The page shows two of the three stacks. Taking 2 and then 3 coins empties the first, so the
    // herbs move up into view, and the coins join to 5 on the floor.
    stage.run("container Box 2 coin:5 potion:7 herb:9");
    EXPECT_EQ(counts(), std::vector({5, 7}));
    const Position floor = position().translated(1, 0);
    game.move(itemInContainer(0), floor, 2);
    EXPECT_EQ(counts(), std::vector({3, 7}));
    game.move(itemInContainer(0), floor, 3);
    EXPECT_EQ(counts(), std::vector({7, 9}));
    EXPECT_EQ(game.map().tile(floor)->items.back()->count(), 5);

    // The coins come back as the last stack, alone on the second page. Taking them away again
    // empties that page, and the view returns to the first.
    game.move(game.map().tile(floor)->items.back(), Position::containerSlot(0, 0), 5);
    game.containers().seek(0, 2);
    EXPECT_EQ(counts(), std::vector{5});
    game.move(itemInContainer(0), floor, 5);
    EXPECT_EQ(counts(), std::vector({7, 9}));

    // Going far from the box closes it.
    stage.run("teleport 20,0");
    EXPECT_TRUE(game.containers().all().empty());
}

TEST_F(SandboxPlay, ABagDoesNotGoIntoItself)
{
    stage.run("give 3 \"blue backpack\"\nuse bag");
    game.move(game.localPlayer()->inventoryItem(InventorySlotBack), Position::containerSlot(0, 0), 1);
    // Both sides are checked: the open bag has gained nothing, and the slot on the back still
    // holds it.
    EXPECT_EQ(counts().size(), 1u);
    EXPECT_TRUE(game.localPlayer()->inventoryItem(InventorySlotBack));
}

TEST_F(SandboxPlay, AFightEndsInLootOrInDeath)
{
    stage.run("creature Prey 1 2,0 id=500 health=30");
    game.attack(game.map().creature(500));
    stage.run("requested Attack 500\nwait 3000");
    EXPECT_FALSE(game.map().creature(500));
    EXPECT_FALSE(game.attackedCreature());
    // The tile where the creature stood now has something that can be opened.
    EXPECT_TRUE(game.map().tile(position().translated(2, 0))->topUseThing()->has(ThingAttr::Container));

    stage.run("creature Hunter 1 3,3 damage=300\nwait 6000");
    EXPECT_TRUE(game.localPlayer()->dead);
    // Entering again after death brings the player back with full health.
    stage.run("logout\nlogin");
    EXPECT_EQ(game.localPlayer()->stats.health, 500);
}

TEST_F(SandboxPlay, AnExpectationThatDoesNotHoldFails)
{
    game.sendExtended(88, "A");
    game.sendExtended(89, "other");
    game.sendExtended(88, "B");
    stage.settle();
    // `sent 88 *` fails although two such messages went out, so a star is no wildcard here. A name
    // that is no request fails even under `not-requested`, where it would otherwise hold without
    // testing anything.
    for (const char* step : {"sent 88 C", "sent 89 A", "sent 88 *", "not-sent 88", "said A", "requested Extended 90",
                             "not-requested Extended", "not-requested Nonsense", "player-at 1,0", "server 88", "login"})
        EXPECT_THROW(stage.run(step), script::StepError) << step;
    // The failed steps above have used up nothing. Finding "B" also passes over the earlier "A",
    // so no message on 88 is left, while 89 is still waiting.
    EXPECT_NO_THROW(stage.run("sent 88 B\nnot-sent 88\nsent 89 other"));
}

} // namespace
} // namespace velmo
