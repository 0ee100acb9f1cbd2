/*
 * Runs a scripted game session to check two ways for other code to reach into the screen: hooked
 * menu entries and a wrapper around onUseWith.
 */
#include "game_interface/game_interface.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::interface {
namespace {

TEST(ScreenHooks, OtherModulesAddMenuEntriesAndTakeOverAUseWith)
{
    scenario::Stage stage;
    auto& screen = static_cast<GameInterface&>(*stage.client().modules().find("game_interface"));
    QString waved;
    // The condition asks for a creature, so the entry is hidden on tile 1,-1 and offered on the
    // player's own tile 0,0.
    screen.addMenuHook("social", "Acenar",
                       {[&](const MenuSubject& subject) { waved = subject.creatureThing->name; },
                        [](const MenuSubject& subject) { return bool(subject.creatureThing); }});
    stage.run(R"(click-tile 1,-1 Right
                 hides Acenar
                 key Escape
                 click-tile 0,0 Right
                 click-text Acenar)");
    EXPECT_EQ(waved, "Aurora");
    screen.removeMenuHook("social");

    ThingPtr waiting;
    // The wrapper never calls on, so no UseWith request goes out. It still sees the waiting thing,
    // which is forgotten only after the hook returns.
    const Subscription link = screen.onUseWith.wrap([&](auto&&...) { waiting = screen.selectedThing(); });
    stage.run(R"(click-tile 0,0 Right
                 hides Acenar
                 key Escape
                 item rope 1,-1
                 click-tile 1,-1 Ctrl
                 click-tile 0,0
                 not-requested UseWith)");
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(screen.selectedThing());
}

} // namespace
} // namespace velmo::interface
