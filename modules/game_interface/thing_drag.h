#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

namespace velmo {
class ItemWidget;
}

namespace velmo::interface {

class GameInterface;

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

} // namespace velmo::interface
