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
    return !phantom
           && (solid || control || !tooltip.isEmpty() || isClickable() || isDraggable() || onDoubleClick || onRightClick
               || onMousePress || onMouseRelease || onWheel || onHover || onDrop);
}

bool WidgetState::isClickable() const
{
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

} // namespace velmo
