/*
 * Steps that aim the mouse at tiles of the game map or check what can be seen of it. A place
 * written in a step is turned into a point by tilePoint(), which fails for a tile out of view, and
 * Hands then clicks or drags there. The sight check uses the same point to ask which widget the
 * mouse would hit.
 */
#include "engine/ui/map_widget.h"
#include "engine/ui/mouse.h"
#include "engine/world/game.h"
#include "tools/sandbox/concerns/items.h"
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

QPoint tilePoint(Stage& stage, const QString& place)
{
    const MapWidget map = mapPanel(stage);
    const QRectF tile = map.geometry()->tileRect(sandbox::parsePlace(place, map.cameraPosition()));
    if (!map.geometry()->mapRect().contains(tile.center()))
        fail("the tile is out of view");
    // The tile's rectangle counts from the panel's corner, so the corner is added: a panel at
    // 10,20 and a tile centre at 48,48 give 58,68.
    return map.rect().topLeft() + tile.center().toPoint();
}

void clickTile(Stage& stage, const Step& step)
{
    Hands(stage).click(tilePoint(stage, step.text(0)), Grip::read(step, 1));
}

void chordTile(Stage& stage, const Step& step)
{
    const QPoint point = tilePoint(stage, step.text(0));
    Hands hands(stage);
    // The braces hold the button that changes, and the last argument the buttons down after the
    // change: left, both, left, none.
    hands.mouse(QEvent::MouseButtonPress, point, {Qt::LeftButton}, Qt::LeftButton);
    hands.mouse(QEvent::MouseButtonPress, point, {Qt::RightButton}, Qt::LeftButton | Qt::RightButton);
    hands.mouse(QEvent::MouseButtonRelease, point, {Qt::RightButton}, Qt::LeftButton);
    hands.mouse(QEvent::MouseButtonRelease, point, {Qt::LeftButton}, Qt::NoButton);
}

void dragThing(Stage& stage, const Step& step)
{
    const auto point = [&stage](const QString& where) {
        // A comma tells a place from a widget's id, so an id with a comma in it cannot be dragged.
        return where.contains(u',') ? tilePoint(stage, where) : reach(stage.ui(), visible(stage.ui(), where));
    };
    // Both ends are worked out before the drag begins, so a bad target fails the step with no
    // button held down.
    const QPoint from = point(step.text(0));
    Hands(stage).drag(from, point(step.text(1)), Grip::read(step, 2));
}

void expectTilesInView(Stage& stage, const Step& step)
{
    const QSize tiles = mapPanel(stage).geometry()->visibleDimension();
    if (tiles != QSize(step.integer(0), step.integer(1)))
        fail("it shows %d x %d", tiles.width(), tiles.height());
}

/// The object lies in view, where a click reaches the map and no panel or window covers it.
void expectInSight(Stage& stage, const Step& step)
{
    if (step.text(0).contains(u',')) {
        if (const Widget hit = stage.ui().mouse().widgetAt(tilePoint(stage, step.text(0)));
            !mapPanel(stage).contains(hit))
            fail("'%s' covers it", hit.id());
        return;
    }
    const sandbox::WorldItemPtr object = stage.world().part<sandbox::Items>().findObject(step.text(0));
    if (!object)
        fail("there is no object of that name");
    const Position at = object->position;
    // A drawing of several tiles reaches up and to the left of its own.
    for (const sandbox::WorldItemPtr& other : stage.world().part<sandbox::Items>().objects()) {
        // With the object at 100,100, a drawing of 2 x 2 tiles at 101,100 gives 1 and 0 and covers
        // it, while one at 99,100 gives -1 and does not.
        const int dx = other->position.x - at.x;
        const int dy = other->position.y - at.y;
        if (other != object && other->type && other->position.z == at.z && dx >= 0 && dy >= 0 && dx < other->type->width
            && dy < other->type->height)
            fail("'%s' stands over it", other->name);
    }
    const QPoint point = tilePoint(stage, format("%d,%d,%d", at.x, at.y, at.z));
    if (const Widget hit = stage.ui().mouse().widgetAt(point); !mapPanel(stage).contains(hit))
        fail("'%s' covers it", hit.id());
}

const StepGroup steps{
    {"in-sight", expectInSight},
    {"click-tile", clickTile},
    {"chord-tile", chordTile},
    {"drag-thing", dragThing},
    {"tiles-in-view", expectTilesInView},
    {"map-shader",
     [](Stage& stage, const Step& step) { expectEqual(mapPanel(stage).options()->shader, step.value(0)); }},
};

} // namespace
} // namespace velmo::scenario
