#include "engine/ui/map_widget.h"
#include "engine/ui/mouse.h"
#include "engine/world/game.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

TEST(NameTags, SlideWithAStepWhileThePlayersStaysAndLetClicksThrough)
{
    scenario::Stage stage;
    stage.run("creature Rattata rattata 2,0 id=500 speed=100\n wait 20");
    const MapWidget map(stage.ui().root()["gameMapPanel"]);
    const Widget wild = map["tag500"];
    const Widget own = map[format("tag%d", stage.game().localPlayer()->id())];
    const QPoint start = wild.position();
    const QPoint steady = own.position();
    const int tile = int(map.geometry()->tileSize());
    EXPECT_EQ(stage.ui().mouse().widgetAt(wild["nameWord"].rect().center()), map);

    stage.run("move-creature Rattata 3,0\n wait 100");
    EXPECT_THAT(wild.position().x() - start.x(), testing::AllOf(testing::Gt(0), testing::Lt(tile)));
    stage.run("wait 3000");
    EXPECT_EQ(wild.position(), start + QPoint(tile, 0));

    stage.run("key Right\n wait 100");
    EXPECT_LT(wild.position().x(), start.x() + tile);
    EXPECT_EQ(own.position(), steady);
}

} // namespace
} // namespace velmo
