/*
 * Finds the flickable around a widget by climbing its parents, and moves its content offset within
 * the limits of its contents. Nested areas are tried from the inside out until one moves.
 */
#include "engine/ui/scrolling.h"

#include <QQuickItem>

namespace velmo {

Widget scrollAreaAround(const Widget& widget)
{
    QQuickItem* item = widget.item();
    while (item && !item->inherits("QQuickFlickable"))
        item = item->parentItem();
    return Widget(item);
}

bool scrollBy(const Widget& area, QPoint distance)
{
    const auto scroll = [&](const char* offset, const char* origin, const char* extent, int view, int by) {
        const double from = area.get(offset).toDouble();
        const double first = area.get(origin).toDouble();
        // With contents of 500, a view of 200 and an origin of 0, an offset of 250 moved by 100
        // stops at 300. Contents smaller than the view leave only the origin.
        const double to = std::clamp(from + by, first, first + std::max(0.0, area.get(extent).toDouble() - view));
        // Without the test of `by`, an offset beyond the limits would be pulled back on an axis
        // that was not scrolled.
        return by != 0 && to != from && area && area.item()->setProperty(offset, to);
    };
    const bool across = scroll("contentX", "originX", "contentWidth", area.width(), distance.x());
    const bool down = scroll("contentY", "originY", "contentHeight", area.height(), distance.y());
    return across || down;
}

bool scrollAround(const Widget& widget, QPoint distance)
{
    // Goes on from the parent, since a search from the area itself would find it again.
    for (Widget area = scrollAreaAround(widget); area; area = scrollAreaAround(area.parent())) {
        if (scrollBy(area, distance))
            return true;
    }
    return false;
}

} // namespace velmo
