#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"
#include "engine/world/thing.h"

namespace velmo {

/// A handle on an `ItemView`, which only shows an item, or on an `ItemSlot`, which frames one and lets the player
/// click and drag it: `ItemWidget(row["item"]).setItemId(id, count)`.
class ItemWidget : public Widget {
public:
    ItemWidget() = default;
    explicit ItemWidget(const Widget& widget) : Widget(widget) {}

    /// Whether any widget is one of the two; using one that is not is a fault.
    static bool isItemWidget(const Widget& widget);

    /// 0 is none. A count above 1 is written in the corner.
    const ItemWidget& setItemId(int id, int count = 1) const;
    const ItemWidget& setItemCount(int count) const { return setItemId(itemId(), count); }
    /// An item of the world; null is none.
    const ItemWidget& setItem(const ItemPtr& item) const;
    int itemId() const;
    int itemCount() const;
    /// Null when it is empty. After `setItemId`, an item that is nowhere in the world.
    ItemPtr shownItem() const;

    /// Where in the world an item that is dropped on it goes.
    Position itemPosition() const;
    const ItemWidget& setItemPosition(Position position) const;
    /// What it shows is not in the world, so it takes no part in clicks and drags. A bare view always is.
    bool isVirtual() const;
    const ItemWidget& setVirtual(bool isVirtual) const;
};

/// What every `ItemSlot` does with the mouse; the game screen fills it in. A slot with a handler of its own can
/// still pass an event on to these.
struct ItemBehaviour {
    Hook<bool(const ItemWidget&, const MouseEvent&)> release{[](auto&&...) { return false; }};
    Hook<bool(const ItemWidget&, Drag&)> dragStart{[](auto&&...) { return false; }};
    Hook<void(const ItemWidget&, const Drag&)> dragEnd{[](auto&&...) {}};
    Hook<void(const ItemWidget&, const Drag&, bool inside)> dragHover{[](auto&&...) {}};
    Hook<bool(const ItemWidget&, const Drag&)> drop{[](auto&&...) { return false; }};

    /// Points a slot's handlers at its client's behaviour.
    static void install(const ItemWidget& slot);
};

} // namespace velmo
