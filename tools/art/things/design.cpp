#include "tools/art/things/design.h"

#include "engine/world/asset_format.h"
#include "tools/art/paint.h"

namespace velmo::art {

QImage Design::portrait(QSize size) const
{
    // Most things leave a margin in their tile, so they are drawn larger than asked and scaled down.
    const double zoom = 1.5 * std::min(size.width(), size.height()) / assets::TilePixels;
    const Frame front{.x = type.category == ThingCategory::Creature ? South : 0};
    return trimmed(draw(front, std::max(zoom, 1.0))).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace velmo::art
