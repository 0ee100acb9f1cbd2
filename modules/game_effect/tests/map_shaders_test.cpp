/*
 * Renders the same stage through each map shader and compares the pixels, to prove that the
 * shaders compile without logged problems and can be told apart.
 */
#include "engine/render/tests/gl_canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/map_widget.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

/// The mean difference of a colour channel.
double difference(const QImage& first, const QImage& second)
{
    // Both images need the same size and format, since the first one's byte count also bounds the
    // reads from the second. The sum covers all bytes but is divided by three channels per pixel.
    double sum = 0;
    for (qsizetype index = 0; index < first.sizeInBytes(); ++index)
        sum += std::abs(first.constBits()[index] - second.constBits()[index]);
    return sum / (3.0 * first.width() * first.height());
}

TEST(MapShaderPixels, TheTwelveCompileAndEachLooksDifferent)
{
    scenario::Stage stage({.sandbox = true});
    const MapWidget map(stage.ui().root()["gameMapPanel"]);
    GlCanvas canvas(stage.ui().graphics().shaders());
    const LoggedProblems problems;

    std::map<std::string, QImage> looks;
    for (const char* name : {"Default", "Bloom", "Sepia", "Grayscale", "Pulse", "Old Tv", "Fog", "Party", "Radial Blur",
                             "Zomg", "Heat", "Noise"}) {
        map.setShader(name);
        const QImage look = canvas.draw(map.scene());
        // Each look is compared with those drawn before it, so every pair is checked once: 66
        // pairs for 12 shaders.
        for (const auto& [other, otherLook] : looks)
            EXPECT_GT(difference(look, otherLook), 6) << name << " and " << other;
        looks[name] = look;
    }
    EXPECT_TRUE(looks["Grayscale"].copy(0, 500, 300, 100).allGray());

    map.setShader("Fog");
    Scene later = map.scene();
    // Only the scene's time changes, so a difference must come from the shader's animation.
    later.seconds += 10;
    EXPECT_GT(difference(canvas.draw(later), looks["Fog"]), 3) << "the clouds drift";
    EXPECT_THAT(problems.lines, testing::IsEmpty());
}

} // namespace
} // namespace velmo
