/*
 * Turns drags into move requests. A drag that starts on a map tile or an item slot goes through
 * pickUp(), which stores the thing as the drag's payload; the drop handlers read it back with
 * thingOf() or itemFor() and end in dropAt(). The handlers' bool results tell whether the drag or
 * drop was accepted.
 */
#include "game_interface/thing_drag.h"

#include "engine/ui/item_widget.h"
#include "engine/ui/mouse.h"
#include "game_interface/game_interface.h"

namespace velmo::interface {
namespace {

ThingPtr thingOf(const Drag& drag)
{
    // A drag with another kind of payload gives null here, which dropAt() refuses.
    const auto* dragged = drag.carried<DraggedThing>();
    return dragged ? dragged->thing : nullptr;
}

/// Null unless the slot would take what is dragged.
ItemPtr itemFor(const ItemWidget& slot, const Drag& drag)
{
    const ThingPtr thing = thingOf(drag);
    return thing && !slot.isVirtual() ? thing->asItem() : nullptr;
}

} // namespace

void ThingDrag::init()
{
    wireMap();
    wireSlots();
}

void ThingDrag::wireMap()
{
    // Drags on the widgets that lie inside the map reach it too, and are not its own.
    const MapWidget& map = m_screen.map();
    map.onDragStart([this, map](Drag& drag) {
        const Tile* tile = m_screen.ui().mouse().widgetAt(drag.origin) == map ? map.tileAt(drag.origin) : nullptr;
        return tile && pickUp(drag, tile->topMoveThing());
    });
    map.onDrop([this, map](const Drag& drag) {
        const Tile* tile = drag.target == map ? map.tileAt(drag.position) : nullptr;
        return tile && dropAt(thingOf(drag), tile->position);
    });
}

void ThingDrag::wireSlots()
{
    // This behaviour is shared by the item slots, so one set of wrappers serves them and the slot
    // comes in as an argument.
    ItemBehaviour& slots = m_screen.ui().itemBehaviour();
    ModuleScope& scope = m_screen.scope();
    scope.wrap(slots.dragStart, [this](const auto&, const ItemWidget& slot, Drag& drag) {
        // The virtual check comes first because pickUp() already fills in the drag.
        if (slot.isVirtual() || !pickUp(drag, slot.shownItem()))
            return false;
        slot.set("highlighted", true);
        return true;
    });
    scope.wrap(slots.dragEnd, [](const auto&, const ItemWidget& slot, const Drag&) { slot.set("highlighted", false); });
    scope.wrap(slots.dragHover, [](const auto&, const ItemWidget& slot, const Drag& drag, bool inside) {
        // The source is left out, or moving off it would clear the highlight that dragStart gave
        // it.
        if (itemFor(slot, drag) && slot != drag.source)
            slot.set("highlighted", inside);
    });
    scope.wrap(slots.drop, [this](const auto&, const ItemWidget& slot, const Drag& drag) {
        return dropAt(itemFor(slot, drag), slot.itemPosition());
    });
}

bool ThingDrag::pickUp(Drag& drag, const ThingPtr& thing)
{
    // A click that slips a little on the ground stays a click.
    if (!thing || thing->has(ThingAttr::NotMoveable) || thing->has(ThingAttr::Ground))
        return false;
    drag.payload = DraggedThing{thing};
    drag.cursor = "target";
    // A creature is no item and is dragged without a ghost.
    if (const ItemPtr item = thing->asItem())
        drag.ghost = m_screen.itemGhost(item->id(), item->count());
    return true;
}

bool ThingDrag::dropAt(const ThingPtr& thing, Position to)
{
    if (!thing || !to.isValid() || thing->position == to)
        return false;
    // A stack of 5 goes to moveStackableItem(), without a count; a single item or a creature is
    // moved at once with count 1.
    if (const ItemPtr item = thing->asItem(); item && item->count() > 1)
        m_screen.moveStackableItem(item, to);
    else
        m_screen.game().move(thing, to, 1);
    return true;
}

} // namespace velmo::interface
