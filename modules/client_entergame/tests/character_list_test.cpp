#include "client_entergame/entergame.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::entergame {
namespace {

/// For what the sandbox's servers never say.
class CharacterChoice : public testing::Test {
protected:
    CharacterChoice() { stage.run("type accountNameTextEdit demo\ntype accountPasswordTextEdit demo\nkey Enter"); }

    scenario::Stage stage{{.offline = true}};
    EnterGame& module = *static_cast<EnterGame*>(stage.client().modules().find("client_entergame"));
};

TEST_F(CharacterChoice, AQueueTimeOfZeroResendsAtOnce)
{
    stage.game().loginWait.raise("Full", 0);
    EXPECT_EQ(stage.ui().root()["waitingWindow"]["progressBar"].get("ratio"), 1.0);
    stage.settle();
    stage.run("online true\nhidden waitingWindow");
}

TEST_F(CharacterChoice, AQueueWithNobodyLeftToSendLeadsBackToTheLoginWindow)
{
    module.characterList()->create({}, {});
    stage.game().loginWait.raise("Full", 0);
    stage.settle();
    stage.run("hidden waitingWindow\nhides \"Escolha um personagem\"\nvisible enterGame\nonline false");
}

TEST_F(CharacterChoice, ATokenRequestLeadsBackToTheLoginWindow)
{
    module.characterList()->hide();
    stage.game().loginTokenRequested.raise();
    stage.run("shows \"authentification token\"\nkey Enter\nvisible enterGame\nhidden charactersWindow");
}

TEST_F(CharacterChoice, CancellingAConnectingBoxAbandonsTheLogin)
{
    // The sandbox answers as soon as the stage settles, so the box is closed before that.
    const auto cancel = [this] { stage.ui().root()["messageBox"].close(); };

    module.characterList()->doLogin();
    cancel();
    stage.settle();
    stage.run("online false\nhidden messageBox\nvisible charactersWindow\nkey Escape");

    stage.run("type accountNameTextEdit demo\ntype accountPasswordTextEdit demo");
    module.doLogin();
    cancel();
    stage.settle();
    stage.run("hidden messageBox\nhidden charactersWindow\nvisible enterGame");
    stage.run("key Enter\ncall client_entergame.CharacterList.doLogin\nonline true");
}

TEST_F(CharacterChoice, ALongListShowsTheLastUsedCharacterAndAnEmptyOneSaysSo)
{
    std::vector<CharacterRecord> characters;
    for (int index = 0; index < 40; ++index)
        characters.push_back({format("hero %d", index), "Kanto"});
    stage.run("store last-used-character \"hero 37\"\nstore last-used-world Kanto");
    module.characterList()->create(characters, {.status = AccountStatus::Frozen});
    module.characterList()->show();
    stage.settle();
    stage.run("property characters currentIndex 37\nshows \"hero 37\"\ntext initial H\nshows \"Gratuita (Congelada)\"");

    module.characterList()->create({}, {});
    module.characterList()->show();
    stage.settle();
    stage.run("shows \"tem personagens\"\nclick buttonOk\nshows \"Escolha um personagem\"");
}

} // namespace
} // namespace velmo::entergame
