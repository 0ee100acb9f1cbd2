/*
 * Reads and sets the item that a view or slot shows, and wires a slot's mouse events to shared
 * handlers. Each accessor finds the ItemView afresh through viewOf; without one, setters do
 * nothing and getters return an empty value. What a slot does is decided by the ItemBehaviour of
 * its Ui, as install only forwards.
 */
#include "engine/ui/item_widget.h"

#include "engine/core/log.h"
#include "engine/ui/thing_view.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

ItemView* findView(const Widget& widget)
{
    auto* view = qobject_cast<ItemView*>(widget.item());
    // A slot hands out its view in the itemView property. A null widget has to return before its
    // item is used.
    return view || !widget ? view : widget.item()->property("itemView").value<ItemView*>();
}

ItemView* viewOf(const Widget& widget)
{
    ItemView* view = findView(widget);
    if (widget && !view)
        log::fault("The widget '%s' is neither an ItemView nor an ItemSlot", widget.id());
    return view;
}

} // namespace

bool ItemWidget::isItemWidget(const Widget& widget)
{
    // Goes past viewOf, so that asking about another kind of widget logs no fault.
    return findView(widget) != nullptr;
}

const ItemWidget& ItemWidget::setItemId(int id, int count) const
{
    if (ItemView* view = viewOf(*this))
        view->display(id, count);
    return *this;
}

const ItemWidget& ItemWidget::setItem(const ItemPtr& item) const
{
    if (ItemView* view = viewOf(*this))
        view->setItem(item);
    return *this;
}

int ItemWidget::itemId() const
{
    const ItemView* view = viewOf(*this);
    return view ? view->itemId() : 0;
}

int ItemWidget::itemCount() const
{
    const ItemView* view = viewOf(*this);
    return view ? view->count() : 0;
}

ItemPtr ItemWidget::shownItem() const
{
    ItemView* view = viewOf(*this);
    return view ? view->item() : nullptr;
}

Position ItemWidget::itemPosition() const
{
    const ItemView* view = viewOf(*this);
    return view ? view->itemPosition : Position{};
}

const ItemWidget& ItemWidget::setItemPosition(Position position) const
{
    if (ItemView* view = viewOf(*this))
        view->itemPosition = position;
    return *this;
}

bool ItemWidget::isVirtual() const
{
    const ItemView* view = viewOf(*this);
    // A handle on the view itself is virtual whatever setVirtual stored, and so is one without a
    // view.
    return !view || view == item() || view->isVirtual;
}

const ItemWidget& ItemWidget::setVirtual(bool isVirtual) const
{
    if (ItemView* view = viewOf(*this))
        view->isVirtual = isVirtual;
    return *this;
}

void ItemBehaviour::install(const ItemWidget& slot)
{
    // Looked up at each event, so handlers filled in after install still apply. By default
    // dragStart's false makes DragSession::begin give up, and drop's false passes the drag on to
    // an outer receiver.
    const auto behaviour = [slot]() -> ItemBehaviour& { return Ui::of(slot.item())->itemBehaviour(); };
    slot.onMouseRelease([=](const MouseEvent& event) { return behaviour().release(slot, event); })
        .onDragStart([=](Drag& drag) { return behaviour().dragStart(slot, drag); })
        .onDragEnd([=](const Drag& drag) { behaviour().dragEnd(slot, drag); })
        .onDragHover([=](const Drag& drag, bool inside) { behaviour().dragHover(slot, drag, inside); })
        .onDrop([=](const Drag& drag) { return behaviour().drop(slot, drag); });
}

} // namespace velmo
