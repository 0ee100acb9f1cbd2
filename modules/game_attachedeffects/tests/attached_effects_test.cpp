/*
 * Checks configurations at two levels: applied directly to a bare effect, and through a running
 * client stage in which effects are attached to the local player. The stage tests change looks,
 * detach effects or let time pass, then compare effect values, log lines and map effects. The last
 * one draws the scene with and without each sample and compares the pictures.
 */
#include "engine/render/tests/gl_canvas.h"
#include "engine/ui/map_widget.h"
#include "engine/world/map.h"
#include "game_attachedeffects/attached_effects_module.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::attachedeffects {
namespace {

using Placement = AttachedEffect::Placement;

class SampleEffects : public testing::Test {
protected:
    // Attaches a clone, so the registered effect stays as it was for later calls. The returned
    // pointer is the attached effect itself and shows later changes to it.
    AttachedEffectPtr attach(int id)
    {
        const AttachedEffectPtr effect = effects.get(id)->clone();
        effects.attach(player, effect);
        return effect;
    }

    // Has to be declared first, since members are initialised in order and the two below are taken
    // from it.
    scenario::Stage stage;
    AttachedEffects& effects = stage.ui().graphics().attachedEffects();
    CreaturePtr player = stage.game().localPlayer();
};

using SampleEffectsPixels = SampleEffects;

TEST(EffectConfiguration, NeutralValuesChangeNothingAndDirectionsFallBackOnTheGeneralOffset)
{
    using Offset = EffectConfig::Offset;
    // Starts with values that differ from the neutral ones, so a wrongly applied 1.0, 0 ms or 0
    // would show.
    AttachedEffect effect{.opacity = 0.3, .duration = 70ms, .loop = 2};
    EffectConfig{.opacity = 1.0,
                 .duration = 0ms,
                 .loop = 0,
                 .offset = Offset{4, 5},
                 .onTop = true,
                 .dirOffset = {{{Direction::North, {.onTop = false}}, {Direction::East, {.x = 9}}}}}
        .applyTo(effect);
    EXPECT_EQ(std::tuple(effect.opacity, effect.duration, effect.loop, effect.permanent),
              std::tuple(0.3, 70ms, 2, true));
    // In the order north, east, south, west. North changes just onTop and keeps 4, 5; east takes
    // its own x and the general y; the other two have no entry.
    EXPECT_THAT(effect.placements, testing::ElementsAre(Placement{{4, 5}, false}, Placement{{9, 5}, true},
                                                        Placement{{4, 5}, true}, Placement{{4, 5}, true}));
}

TEST_F(SampleEffects, ALookHasItsOwnConfigurationUntilItChanges)
{
    // The look must be in place before attaching, because onAttach picks the configuration by the
    // owner's current outfit.
    stage.run("change-creature me look=618");
    const AttachedEffectPtr lighting = attach(1);
    const AttachedEffectPtr wings = attach(2);
    stage.run("logged \"onAttach: 1 Aurora\" \n logged \"onAttach of look 618: 1 Aurora\"");
    EXPECT_EQ(lighting->speed, 10);
    EXPECT_EQ(wings->placements[0], (Placement{{0, -5}, true}));
    // The look's handler for effect 2 replaces the one that would start the bounce.
    EXPECT_FALSE(effects.bounce(*player));

    stage.run("change-creature me look=trainer");
    // Back to the effect's own configuration, on the same object and without attaching again.
    EXPECT_EQ(lighting->speed, 0.5);
    EXPECT_EQ(wings->placements[0], (Placement{{0, -10}, true}));
}

TEST_F(SampleEffects, HandlersRunOnAttachAndWhenTheTimeIsOver)
{
    EXPECT_EQ(attach(4)->children.size(), 4);
    attach(2);
    EXPECT_TRUE(effects.bounce(*player));
    effects.detach(player, 2);
    EXPECT_FALSE(effects.bounce(*player));

    attach(6);
    // Effect 6 lasts exactly this long; when it ends, its onDetach puts effect 54 on the player's
    // tile.
    stage.wait(1500ms);
    ASSERT_EQ(stage.game().map().effects().size(), 1);
    EXPECT_EQ(stage.game().map().effects().front().id, 54);
}

TEST_F(SampleEffects, UnknownIdsAreOnlyLogged)
{
    attach(9111);
    auto* module = static_cast<AttachedEffectsModule*>(stage.client().modules().find("game_attachedeffects"));
    // No record has the id 77, so nothing is stored and the manager logs the error expected below.
    module->manager().registerThingConfig({ThingCategory::Item, 1}).set(77, {});
    stage.run(R"(logged "onAttach: No config found for effect ID 9111 (category: 1, thingId: "
                 returns None game_attachedeffects.getName 77
                 returns "/images/game/effects/ki" game_attachedeffects.getTexture 8)");
    EXPECT_TRUE(stage.logged().contains("Invalid Attached Effect ID(77)"));
}

TEST_F(SampleEffectsPixels, EachOfTheElevenShows)
{
    const MapWidget map(stage.ui().root()["gameMapPanel"]);
    GlCanvas canvas(stage.ui().graphics().shaders());
    const LoggedProblems problems;
    for (int id = 1; id <= 11; ++id) {
        // Gives map effects left by the previous detach, such as those of effects 5 and 10, time
        // to end before the bare picture is taken.
        stage.wait(5s);
        const QImage bare = canvas.draw(map.scene());
        attach(id);
        // Shorter than the briefest sample duration, the 500 ms of effect 10, so the effect is
        // still attached when the scene is drawn.
        stage.wait(200ms);
        EXPECT_NE(canvas.draw(map.scene()), bare) << id;
        effects.detach(player, id);
    }
    // A picture that differs is not enough: a problem logged in any round fails the test.
    EXPECT_THAT(problems.lines, testing::IsEmpty());
}

} // namespace
} // namespace velmo::attachedeffects
