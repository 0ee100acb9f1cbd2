/*
 * Checks how map positions turn into view rectangles and back, how the view follows a walking
 * creature, and where zooming stops.
 */
#include "engine/render/tests/tiny_world.h"

namespace velmo {
namespace {

using Geometry = TinyWorld;

TEST_F(Geometry, TheTileUnderAPointIsOnTheHighestVisibleFloor)
{
    EXPECT_EQ(geometry.tileRect(Home), QRectF(448, 320, 64, 64));
    EXPECT_EQ(geometry.positionAt({448, 320}), Home);
    // Half a pixel left of the tile is the column before, and 384 = 320 + 64 is already the row
    // below.
    EXPECT_EQ(geometry.positionAt({447.5, 384}), Home.translated(-1, 1));
    EXPECT_FALSE(geometry.positionAt({-1, 0}).isValid());

    // A tile one floor up is shown one tile up and left, so (5, 4) there covers (4, 3) here.
    const Position roof = Home.translated(5, 4, -1);
    lay(roof, {Roof});
    EXPECT_EQ(geometry.positionAt(middleOf(Home.translated(4, 3))), roof);
}

TEST_F(Geometry, TheCameraSlidesWithTheFollowedCreature)
{
    const QRectF standing = geometry.creatureRect(*player);
    map.moveCreature(player, Home.translated(1, 0), scheduler.now(), 400ms);
    scheduler.advance(100ms);
    EXPECT_EQ(geometry.creatureRect(*player), standing);
    // 100 of 400 ms is a quarter of the step, 64 / 4 = 16 pixels. The creature keeps its place and
    // the ground slides.
    EXPECT_EQ(geometry.tileRect(Home), standing.translated(-16, 0));
    EXPECT_EQ(geometry.at(400ms).tileRect(Home), standing.translated(-64, 0));
}

TEST_F(Geometry, TheViewNeverShowsMoreThanTheServerSends)
{
    map.setAwareRange({24, 20});
    geometry.resize({1020, 644});
    // 15 by 11 tiles of 644 / 11 pixels are 878 wide; the other 142 pixels are split into 71 on
    // each side.
    EXPECT_EQ(geometry.mapRect(), QRectF(71, 0, 878, 644));
    geometry.setKeepAspectRatio(false);
    EXPECT_EQ(geometry.visibleDimension(), QSize(19, 11));

    EXPECT_TRUE(geometry.zoomOut());
    while (geometry.zoomOut()) {}
    EXPECT_EQ(geometry.visibleDimension().width(), 21);
    const qreal farthest = geometry.tileSize();
    EXPECT_TRUE(geometry.zoomIn());
    EXPECT_GT(geometry.tileSize(), farthest);

    geometry.setMaxZoomOut(11);
    geometry.setLimitVisibleRange(true);
    // The setters themselves bring the view within the new limits, without another zoom call.
    EXPECT_EQ(geometry.zoom(), 14);
    EXPECT_EQ(geometry.visibleDimension().width(), 15);
    EXPECT_FALSE(geometry.zoomOut());
}

} // namespace
} // namespace velmo
