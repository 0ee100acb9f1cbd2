/*
 * Draws small scenes with real OpenGL and checks pixels of the result. Tests change the fixture's
 * map, shaders or options and then ask for a colour or an image; a new scene is built for each, so
 * a change shows in the next check.
 */
#include "engine/render/tests/gl_canvas.h"
#include "engine/render/tests/tiny_world.h"

namespace velmo {
namespace {

class RendererPixels : public TinyWorld {
protected:
    QRgb colorOf(Position position) { return canvas.draw(scene()).pixel(middleOf(position)); }

    // Built after the base class, which holds the shaders that it needs.
    GlCanvas canvas{shaders};
};

TEST_F(RendererPixels, ALampLightsItsSurroundingsAndTheRestKeepsTheMinimum)
{
    const Position lamp = Home.translated(-4, -3);
    const Position far = Home.translated(-4, 3);
    lay(lamp, {Grass, Lamp});
    EXPECT_EQ(colorOf(far), GrassColor);

    map.setWorldLight({0});
    options.minimumAmbientLight = 0.25;
    // Six rows from the lamp just the minimum is left: a quarter of the grass's green, 200 * 0.25
    // = 50.
    EXPECT_NEAR(qGreen(colorOf(far)), 50, 2);
    EXPECT_NEAR(qGreen(colorOf(lamp)), 200, 4);
    options.lights = false;
    EXPECT_EQ(colorOf(far), GrassColor);
}

TEST_F(RendererPixels, AMapShaderKeepsTheMapUprightAndABrokenOneIsLoggedOnce)
{
    const Position box = Home.translated(2, -3);
    lay(box, {Grass, Box});
    shaders.add({"Swap", "void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"});
    shaders.add({"Broken", "void main() { nonsense }"});
    options.shader = "Swap";
    // The shader swaps red and blue, so 0x804000 becomes 0x004080. The box lies above the middle,
    // so an upside-down map would fail here.
    EXPECT_EQ(colorOf(box), 0xff004080);

    const LoggedProblems problems;
    options.shader = "Broken";
    EXPECT_EQ(colorOf(box), BoxColor);
    EXPECT_EQ(colorOf(Home), White);
    // Two scenes were drawn with it, but the failed program keeps its entry and is not compiled
    // again.
    EXPECT_EQ(problems.lines.filter("Unable to compile the shader 'Broken'").size(), 1);
}

TEST_F(RendererPixels, TheGoldNameShaderColoursTheOutline)
{
    const auto goldPixels = [this](const QString& shader) {
        player->decoration.nameShader = shader;
        const QImage image = canvas.draw(scene());
        // draw() returns 32 bits per pixel, so the bytes can be read as QRgb.
        const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.sizeInBytes() / 4));
        return std::ranges::count_if(pixels, [](QRgb pixel) { return qRed(pixel) > qGreen(pixel) + 30; });
    };
    shaders.addStock();
    options.names = true;
    player->name = "Champion";
    // Zero here shows that nothing else in the scene passes for gold.
    EXPECT_EQ(goldPixels("Text - Default"), 0);
    EXPECT_GT(goldPixels("Text - Gold Outline"), 50);
}

TEST_F(RendererPixels, AWorldDrawnInPartsAsItIsMadeLooksTheSameAsOneDrawnWhole)
{
    lay(Home.translated(-4, -3), {Grass, Lamp});
    lay(Home.translated(2, 1), {Grass, Box});
    lay(Home.translated(4, 3, -1), {Roof});
    spawn(2, Home.translated(-3, 2));
    options.names = true;
    map.setWorldLight({0});
    options.minimumAmbientLight = 0.25;
    const QImage whole = canvas.draw(scene());
    // The lamp, the roof, the second creature and the names bring light, another floor and the
    // overlay into the comparison.
    const QImage inParts = canvas.drawInParts(whole.rect(), [this](const auto& worldMade) { return scene(worldMade); });
    EXPECT_EQ(inParts, whole);
}

TEST_F(RendererPixels, AFrameWithMorePicturesThanTheAtlasHoldsIsStillWhole)
{
    std::deque<Picture> sheets;
    Scene crowded{.viewport = {0, 0, 20, 1}};
    for (int index = 0; index < 20; ++index) {
        QImage image = transparentImage({700, 700});
        image.fill(qRgb(index * 10, 0, 0));
        // Each picture starts one pixel further right and covers the rest of the one before, so
        // pixel n shows picture n. If one were lost, its pixel would show the picture before it.
        crowded.world.push_back({&sheets.emplace_back(Picture{image}), {index, 0, 700, 700}});
    }
    const QImage drawn = canvas.draw(crowded);
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(qRed(drawn.pixel(index, 0)), index * 10);
}

} // namespace
} // namespace velmo
