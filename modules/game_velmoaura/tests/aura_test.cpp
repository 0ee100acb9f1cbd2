/*
 * Checks the aura in two ways: a scripted game shows which shader and effects a creature carries
 * after skull changes, a reload and an emptied effect registry, and an offline stage draws single
 * pixels through the registered shaders. The steps of the first test build on one another, since
 * one stage runs them all.
 */
#include "engine/render/attached_effects.h"
#include "engine/render/pictures.h"
#include "engine/render/shaders.h"
#include "engine/render/tests/gl_canvas.h"
#include "engine/ui/graphics.h"
#include "engine/world/game.h"
#include "engine/world/map.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

TEST(TypeAura, FollowsTheSkullAndComesBackAfterAReload)
{
    scenario::Stage stage;
    // Runs the steps, then lists the outline's name and each attached effect as text, so that a
    // leftover or doubled effect shows up as a mismatch.
    const auto auraAfter = [&](const QString& steps) {
        stage.run(steps);
        const CreaturePtr creature = stage.game().map().creature(500);
        QString shown = creature->decoration.shader;
        for (const AttachedEffectPtr& effect : stage.ui().graphics().attachedEffects().on(*creature))
            shown += format(", %d in %s", effect->id, effect->shader);
        return shown;
    };
    EXPECT_EQ(auraAfter("creature Pidgey 1 2,0 id=500 skull=15"), "Velmo Aura 15, 9115 in Velmo Tinta 15");
    // The repeated skull must not attach 9112 twice.
    EXPECT_EQ(auraAfter("change-creature Pidgey skull=12 \n change-creature Pidgey skull=12 \n wait 1000"),
              "Velmo Aura 12, 9112 in Velmo Tinta 12");
    EXPECT_EQ(auraAfter("reload"), "Velmo Aura 12, 9112 in Velmo Tinta 12");
    EXPECT_EQ(auraAfter("change-creature Pidgey skull=28"), "Velmo Aura 28, 9128 in Velmo Tinta 28");
    EXPECT_EQ(auraAfter("change-creature Pidgey skull=30"), "Velmo Aura 30");
    // 29 lies between two valid values but has no aura, so the rainbow's outline goes and nothing
    // replaces it.
    EXPECT_EQ(auraAfter("change-creature Pidgey skull=29"), "");
    // With no registered effect to clone, the outline must still appear alone.
    stage.ui().graphics().attachedEffects().clearRegistry();
    EXPECT_EQ(auraAfter("change-creature Pidgey skull=11"), "Velmo Aura 11");
}

TEST(TypeAuraPixels, TheOutlineAndTheTintFollowTheirFormulas)
{
    scenario::Stage stage({.offline = true});
    const Shaders& shaders = stage.ui().graphics().shaders();
    GlCanvas canvas(shaders);

    // A grey square from 16 to 47, in a frame of 64 texels, over black.
    QImage square = transparentImage({32, 32});
    square.fill(qRgb(100, 100, 100));
    // Copying from -16 adds a transparent margin on every side: 16 + 32 + 16 = 64.
    const Picture framed{square.copy(-16, -16, 64, 64)};
    const auto drawn = [&](const QString& shader, float seconds) {
        Scene scene{.viewport = framed.rect(), .seconds = seconds};
        addFill(scene.world, framed.rect(), qRgb(0, 0, 0));
        scene.world.push_back({.picture = &framed, .rect = framed.rect(), .shader = shaders.find(shader)});
        return canvas.draw(scene);
    };

    const QImage fire = drawn("Velmo Aura 12", 0);
    EXPECT_EQ(fire.pixel(16, 32), qRgb(100, 100, 100));
    // x = 15 is one texel outside the square and expects 68; y = 49 is two outside and expects
    // 25.5, so the glow fades with distance. At x = 13, three outside, only the black ground is
    // left.
    EXPECT_NEAR(qRed(fire.pixel(15, 32)), 255 * (1.6 / 3) * 0.5, 1);
    EXPECT_NEAR(qRed(fire.pixel(32, 49)), 255 * (0.6 / 3) * 0.5, 1);
    EXPECT_EQ(qGreen(fire.pixel(15, 32)), 0);
    EXPECT_EQ(fire.pixel(13, 32), qRgb(0, 0, 0));
    EXPECT_NEAR(qRed(drawn("Velmo Aura 12", 0.6283f).pixel(15, 32)), 255 * (1.6 / 3) * 0.6, 1);
    EXPECT_NEAR(qGreen(drawn("Velmo Aura 30", 0).pixel(15, 32)), 255 * (1.6 / 3) * 0.5 * 0.933, 1);
    EXPECT_EQ(drawn("Velmo Tinta 14", 0).pixel(32, 32), qRgb(0, 0, 150));
}

} // namespace
} // namespace velmo
