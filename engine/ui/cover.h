#pragma once

#include <QRect>

#include <vector>

class QQuickItem;

namespace velmo {

/// The opaque rectangles that the window draws over `item`, in device pixels from its corner: what is drawn of
/// `item` wholly within one of them is never seen. It looks no deeper than windows and panels go, and keeps only
/// rectangles large enough to hide a tile; what it misses is merely drawn.
std::vector<QRect> opaqueCover(const QQuickItem& item);

} // namespace velmo
