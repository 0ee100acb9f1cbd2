#include "engine/ui/map_widget.h"
#include "engine/world/game.h"
#include "tools/sandbox/terrain.h"
#include "tools/scenario/finder.h"
#include "tools/scenario/hands.h"
#include "tools/scenario/steps.h"

namespace velmo::scenario {
namespace {

MapWidget mapPanel(Stage& stage)
{
    return MapWidget(visible(stage.ui(), "gameMapPanel"));
}

void clickTile(Stage& stage, const Step& step)
{
    const MapWidget map = mapPanel(stage);
    const QRectF tile = map.geometry()->tileRect(sandbox::parsePlace(step.text(0), map.cameraPosition()));
    if (!map.geometry()->mapRect().contains(tile.center()))
        fail("the tile is out of view");
    Hands(stage).click(map.rect().topLeft() + tile.center().toPoint(), Grip::read(step, 1));
}

void expectTilesInView(Stage& stage, const Step& step)
{
    const QSize tiles = mapPanel(stage).geometry()->visibleDimension();
    if (tiles != QSize(step.integer(0), step.integer(1)))
        fail("it shows %d x %d", tiles.width(), tiles.height());
}

const StepGroup steps{
    {"click-tile", clickTile},
    {"tiles-in-view", expectTilesInView},
    {"map-shader",
     [](Stage& stage, const Step& step) { expectEqual(mapPanel(stage).options()->shader, step.value(0)); }},
};

} // namespace
} // namespace velmo::scenario
