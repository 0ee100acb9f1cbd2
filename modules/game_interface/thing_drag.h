#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

namespace velmo {
class ItemWidget;
}

namespace velmo::screen {

class GameInterface;

/// The payload of a drag from the map or from an item slot: `drag.carried<DraggedThing>()`.
struct DraggedThing {
    ThingPtr thing;
};

/// A picture of an item, for `Drag::ghost`.
Widget itemGhost(Ui& ui, int itemId, int count = 1);

/// Moves things between the map and the item slots by drag and drop.
class ThingDrag {
public:
    explicit ThingDrag(GameInterface& screen) : m_screen(screen) {}

    void init();

private:
    void wireMap();
    void wireSlots();
    bool pickUp(Drag& drag, const ThingPtr& thing);
    bool dropAt(const ThingPtr& thing, Position to);

    GameInterface& m_screen;
};

} // namespace velmo::screen
