#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

namespace velmo {
class ItemWidget;
}

namespace velmo::interface {

class GameInterface;

/// A click on the map or on an item slot. Each of the things may be null.
struct MouseAction {
    QPoint menuPosition;
    Qt::MouseButton mouseButton = Qt::LeftButton;
    /// On the player's floor; invalid for a slot.
    Position autoWalkPos;
    ThingPtr lookThing;
    ThingPtr useThing;
    CreaturePtr creatureThing;
    /// The one that stands at `autoWalkPos`.
    CreaturePtr attackCreature;
};

/// Turns clicks into game actions, by the rules of the chosen control scheme.
class MouseActions {
public:
    explicit MouseActions(GameInterface& screen) : m_screen(screen) {}

    void init();

    /// True when the click did something.
    bool process(const MouseAction& action);
    void use(const ThingPtr& thing);
    void greet(const Creature& npc);
    bool isClassic() const;

private:
    bool onMapRelease(const MouseEvent& event);
    bool onSlotRelease(const ItemWidget& slot, const MouseEvent& event);
    bool applyModern(const MouseAction& action, Qt::KeyboardModifiers modifiers);
    bool applyClassic(const MouseAction& action, Qt::KeyboardModifiers modifiers);
    bool applyShared(const MouseAction& action, Qt::KeyboardModifiers modifiers);
    void openMenu(const MouseAction& action);

    GameInterface& m_screen;
    /// Both keep the second release of a two-button look from being a click of its own.
    bool m_allowNextRelease = false;
    Widget m_cancelNextRelease;
};

} // namespace velmo::interface
