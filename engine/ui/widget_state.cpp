/*
 * Finds the state kept for an item, searches the parents for one that passes a test, and clears
 * the handlers of a whole subtree. It also decides from flags, handlers and connected signals
 * whether an item takes the mouse. The lookups create no state, so items without one are passed
 * over.
 */
#include "engine/ui/widget_state.h"

#include <QMetaMethod>

namespace velmo {

WidgetState* WidgetState::find(const Widget& widget)
{
    const QQuickItem* item = widget.item();
    return item ? static_cast<WidgetState*>(qmlAttachedPropertiesObject<WidgetState>(item, false)) : nullptr;
}

Widget WidgetState::nearest(const Widget& widget, const std::function<bool(const WidgetState&)>& test)
{
    for (QQuickItem* item = widget.item(); item; item = item->parentItem()) {
        const WidgetState* state = find(Widget(item));
        if (state && test(*state))
            return Widget(item);
    }
    return {};
}

bool WidgetState::takesMouse() const
{
    // Being phantom beats every reason. Handlers for onMouseMove, onDragMove, onDragEnd or
    // onDragHover are no reason by themselves.
    return !phantom
           && (solid || control || !tooltip.isEmpty() || isClickable() || isDraggable() || onDoubleClick || onRightClick
               || onMousePress || onMouseRelease || onWheel || onHover || onDrop);
}

bool WidgetState::isClickable() const
{
    // Counts listeners in layouts too, which connect to the signal and leave onClick empty.
    return onClick || isSignalConnected(QMetaMethod::fromSignal(&WidgetState::clicked));
}

bool WidgetState::isDraggable() const
{
    return moves || onDragStart || isSignalConnected(QMetaMethod::fromSignal(&WidgetState::dragged));
}

void WidgetState::close() const
{
    Widget(qobject_cast<QQuickItem*>(parent())).close();
}

void WidgetState::dropHandlers(const Widget& widget)
{
    QQuickItem* item = widget.item();
    if (!item)
        return;
    if (WidgetState* state = find(widget)) {
        state->handlerLinks.clear();
        state->onClick = {};
        state->onDoubleClick = {};
        state->onMoved = {};
        state->onClose = {};
        state->onRightClick = {};
        state->onMousePress = {};
        state->onMouseMove = {};
        state->onMouseRelease = {};
        state->onWheel = {};
        state->onHover = {};
        state->onDragStart = {};
        state->onDragMove = {};
        state->onDragEnd = {};
        state->onDrop = {};
        state->onDragHover = {};
        // Sent after the slots are empty, so handlers that a listener sets on this widget stay.
        // The children come later, so any it gave to them are cleared again.
        Q_EMIT state->handlersDropped();
    }
    for (QQuickItem* child : item->childItems())
        dropHandlers(Widget(child));
}

} // namespace velmo
