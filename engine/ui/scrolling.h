#pragma once

#include "engine/ui/widget.h"

namespace velmo {

/// The `Flickable` that is or holds the widget.
Widget scrollAreaAround(const Widget& widget);

/// Scrolls as far as the contents allow. False when nothing moved.
bool scrollBy(const Widget& area, QPoint distance);

/// Scrolls the innermost area around the widget that can still move that way.
bool scrollAround(const Widget& widget, QPoint distance);

} // namespace velmo
