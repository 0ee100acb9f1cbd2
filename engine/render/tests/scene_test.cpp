/*
 * Builds small scenes on the fixture's one-colour sprites and checks the quads that come out:
 * their order on a tile, their place, the overlay above them and the moment of the next change.
 * Most tests change the map, the options or the attached effects, move the manual clock if time
 * matters, and then ask for a fresh scene. A layer is known by its colour alone, so what is listed
 * for a tile reads from the bottom quad to the top one.
 */
#include "engine/render/looks.h"
#include "engine/render/overlay.h"
#include "engine/render/tests/tiny_world.h"

namespace velmo {
namespace {

using testing::ElementsAre;

class MapScene : public TinyWorld {
protected:
    /// The colours that are drawn at a point, from the bottom up.
    std::vector<QRgb> layersAt(QPoint point)
    {
        // The top left pixel stands for the whole picture, which works because the sprites are
        // flat. Masking it with the quad's tint leaves it as it is under white: 0xffffff00 &
        // 0xffffffff stays 0xffffff00.
        std::vector<QRgb> colors;
        for (const Quad& quad : scene().world) {
            if (quad.rect.contains(point))
                colors.push_back(quad.picture->image.pixel(0, 0) & quad.color);
        }
        return colors;
    }

    std::vector<QRgb> layersAt(Position position) { return layersAt(middleOf(position)); }

    AttachedEffectPtr spark()
    {
        return std::make_shared<AttachedEffect>(
            AttachedEffect{.id = 7, .category = ThingCategory::Effect, .thingId = Spark});
    }
};

TEST_F(MapScene, ATileIsDrawnFromTheGroundUpAndAnUnknownItemStillShows)
{
    // Arch is laid second but expected over the player, since it is the one item here with the
    // OnTop attribute. No type has the id 999, so it has to show in the colour of Unknown.
    lay(Home, {Grass, Arch, Box, 999});
    map.addEffect(Spark, Home);
    EXPECT_THAT(layersAt(Home), ElementsAre(GrassColor, BoxColor, UnknownColor, White, ArchColor, SparkColor));
}

TEST_F(MapScene, AWorldHandedOverInPartsIsTheGroundFirstAndThenTheRestInOrder)
{
    lay(Home.translated(2, 1), {Grass, Box});
    lay(Home.translated(4, 3, -1), {Roof});
    spawn(2, Home.translated(-3, 2));
    // Pictures are compared by address, so this also relies on both scenes getting the same
    // Picture objects.
    const auto same = [](const Quad& a, const Quad& b) {
        return a.picture == b.picture && a.rect == b.rect && a.color == b.color && a.opaque == b.opaque;
    };
    const Scene whole = scene();

    std::vector<Quads> parts;
    // A span owns nothing, so the callback copies each part before it returns.
    const Scene inParts = scene([&](std::span<const Quad> part, QRect viewport) {
        EXPECT_EQ(viewport, whole.viewport);
        parts.emplace_back(part.begin(), part.end());
    });
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(std::ranges::all_of(parts[0], &Quad::opaque));
    // With a callback the whole world counts as drawn early, while the scene still lists every
    // quad; without one the count stays 0.
    EXPECT_EQ(inParts.drawnEarly, inParts.world.size());
    Quads joined = parts[0];
    joined.insert(joined.end(), parts[1].begin(), parts[1].end());
    EXPECT_TRUE(std::ranges::equal(joined, whole.world, same));
    EXPECT_TRUE(std::ranges::equal(inParts.world, whole.world, same));
    EXPECT_EQ(whole.drawnEarly, 0);
}

TEST_F(MapScene, AWalkerStaysOverWhatLiesOnTheTileItLeaves)
{
    const Position from = Home.translated(3, 0);
    lay(from, {Grass, Box});
    map.moveCreature(spawn(2, from), from.translated(-1, 0), scheduler.now(), 400ms);
    // After 50 of 400 ms an even step has covered 8 of 64 pixels. The body then spans 8 to 40
    // across the tile it leaves and still covers the middle at 32.
    scheduler.advance(50ms);
    EXPECT_THAT(layersAt(from), ElementsAre(GrassColor, BoxColor, White));
}

TEST_F(MapScene, ARoofSavesTheGroundUnderItAndHidesTheNameOfWhoeverIsThere)
{
    options.healthBars = true;
    const Position indoors = Home.translated(4, 3);
    spawn(2, indoors);
    // Counted before the roof is laid, with the player and the newcomer both in sight; half of it
    // is then the share of one creature.
    const size_t twoBars = scene().overlay.size();
    // A floor higher up is drawn one tile further up and left, so the roof has to lie at (1, 1,
    // -1) to cover this tile. The grass is missing from the expected layers, but the creature is
    // not.
    lay(indoors.translated(1, 1, -1), {Roof});
    EXPECT_THAT(layersAt(indoors), ElementsAre(White, RoofColor));
    EXPECT_EQ(scene().overlay.size(), twoBars / 2);

    // A tile without items still gives one quad, in opaque black.
    lay(Home.translated(-2, 0), {});
    EXPECT_THAT(layersAt(Home.translated(-2, 0)), ElementsAre(qRgb(0, 0, 0)));
}

TEST_F(MapScene, AnOutfitHasItsColoursAndOnlyItsOwnAddons)
{
    Outfit outfit{.type = Person, .head = 94, .feet = 88};
    // The outfit is captured by reference, so the addon set further down shows in the next call.
    const auto pixel = [&](QPoint point) {
        return outfitPicture(things, outfit, Direction::South, 0).image.pixel(point);
    };
    // The point (32, 20) lies in the half of the body masked for the head, (32, 40) below it, and
    // (2, 2) in the corner that only the addon fills.
    EXPECT_EQ(pixel({32, 20}), outfitColor(94).rgb());
    EXPECT_EQ(pixel({32, 40}), White);
    EXPECT_EQ(qAlpha(pixel({2, 2})), 0);
    outfit.addons = 1;
    EXPECT_EQ(pixel({2, 2}), outfitColor(88).rgb());
}

TEST_F(MapScene, AStillWorldAsksForNoFrameAndWhatMovesAsksAtOnce)
{
    EXPECT_EQ(scene().nextChange, Millis::max());

    map.addEffect(Spark, Home.translated(1, 0));
    EXPECT_EQ(scene().nextChange, scheduler.now());
    // The spark has two phases of 100 ms, so 5 s is far past its end.
    scheduler.advance(5s);
    EXPECT_EQ(scene().nextChange, Millis::max());

    const CreaturePtr walker = spawn(2, Home.translated(2, 0));
    map.moveCreature(walker, Home.translated(3, 0), scheduler.now(), 500ms);
    EXPECT_EQ(scene().nextChange, scheduler.now());
    // The step is over at exactly 500 ms, not one tick later.
    scheduler.advance(500ms);
    EXPECT_EQ(scene().nextChange, Millis::max());

    effects.attach(player, spark());
    EXPECT_EQ(scene().nextChange, scheduler.now());
}

TEST_F(MapScene, AnEffectGoesByItsOwnersFacingAndEndsAfterItsLoops)
{
    const AttachedEffectPtr effect = spark();
    effect->placements[size_t(Direction::North)].onTop = true;
    // An offset is subtracted, so one tile to the right in the data puts the spark one tile to the
    // left. SouthEast uses the placement for East.
    effect->placements[size_t(Direction::East)].offset = {TileSize, 0};
    effect->loop = 3;
    effect->speed = 2;
    effects.attach(player, effect);
    EXPECT_THAT(layersAt(Home), ElementsAre(GrassColor, SparkColor, White));
    player->direction = Direction::North;
    EXPECT_THAT(layersAt(Home), ElementsAre(GrassColor, White, SparkColor));
    player->direction = Direction::SouthEast;
    EXPECT_THAT(layersAt(Home.translated(-1, 0)), ElementsAre(GrassColor, SparkColor));

    // One loop is 2 phases of 100 ms, or 100 ms at double speed. Three loops end at 300 ms, so the
    // effect is there at 299 and gone at 300.
    scheduler.advance(299ms);
    EXPECT_EQ(effects.on(*player).size(), 1);
    scheduler.advance(1ms);
    EXPECT_TRUE(effects.on(*player).empty());
}

TEST_F(MapScene, AnEffectCanHideItsOwnerAndOnlyAPermanentOneOutlastsItsLeaving)
{
    const AttachedEffectPtr hiding = spark();
    hiding->hideOwner = true;
    const AttachedEffectPtr lasting = spark();
    lasting->permanent = true;
    effects.attach(player, hiding);
    EXPECT_THAT(layersAt(Home), ElementsAre(GrassColor, SparkColor));
    effects.attach(player, lasting);
    effects.detachTransient(player);
    ASSERT_EQ(effects.on(*player).size(), 1);
    EXPECT_EQ(effects.on(*player).front(), lasting);
}

TEST_F(MapScene, SpeakersSideBySideDoNotWriteOverEachOther)
{
    constexpr QRgb First = 0xffffff00, Second = 0xff5ff7f7, Third = 0xfffe6500;
    map.addStaticText("Marina says:", "we hunt in the cave tonight", QColor(First), Home);
    map.addStaticText("Nina says:", "hello", QColor(Second), Home.translated(1, 0));
    map.addStaticText("Rattata:", "grrr", QColor(Third), Home);
    std::vector<QRect> speeches;
    for (const Quad& quad : scene().overlay) {
        // Each speech is expected to be one quad in its own colour. The indices below follow the
        // order of the overlay, not that of the calls above.
        if (quad.color == First || quad.color == Second || quad.color == Third)
            speeches.push_back(quad.rect);
    }
    ASSERT_EQ(speeches.size(), 3);
    EXPECT_FALSE(speeches[0].intersects(speeches[1]));
    EXPECT_FALSE(speeches[0].intersects(speeches[2]));
    EXPECT_FALSE(speeches[1].intersects(speeches[2]));
    EXPECT_LT(speeches[1].bottom(), speeches[0].top());
}

TEST_F(MapScene, ASpeechGoesAboveTheNameOfWhoeverStandsAboveTheSpeaker)
{
    constexpr QRgb Spoken = 0xffffff00;
    const CreaturePtr guide = spawn(2, Home.translated(0, -1));
    guide->name = "Guia Nina";
    guide->healthPercent = 100;
    map.addStaticText("Aurora says:", "hi", QColor(Spoken), Home);
    // Builds a new scene on each call, so the second use sees the name that was switched on in
    // between.
    const auto spokenAt = [&] {
        const std::vector<Quad> overlay = scene().overlay;
        const auto speech = std::ranges::find(overlay, Spoken, &Quad::color);
        return speech == overlay.end() ? QRect() : speech->rect;
    };
    // Drawn by others, the name lies in a tag over the guide's head.
    EXPECT_LT(spokenAt().bottom(), geometry.tileRect(guide->position).top());

    options.names = true;
    const std::vector<Quad> overlay = scene().overlay;
    const auto name = std::ranges::find(overlay, healthColor(100).rgb(), &Quad::color);
    ASSERT_NE(name, overlay.end());
    EXPECT_LT(spokenAt().bottom(), name->rect.top());
}

TEST_F(MapScene, AWordLongerThanASpeechLineIsBrokenRatherThanCutAtBothEnds)
{
    const QImage ten = pictures.text("0123456789").image;
    const QImage whole = pictures.text(QString("0123456789").repeated(12)).image;
    EXPECT_LE(whole.width(), 270);
    // The 120 digits have to fill at least three lines, with 4 pixels of each line's height
    // allowed for. If one line were 18 high, the least would be 3 * 14 = 42.
    EXPECT_GE(whole.height(), 3 * (ten.height() - 4));
}

} // namespace
} // namespace velmo
