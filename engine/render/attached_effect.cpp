/*
 * Computes wave values and changes or copies the settings of attached effects.
 */
#include "engine/render/attached_effect.h"

#include <cmath>
#include <numbers>

namespace velmo {

qreal Wave::at(Millis elapsed) const
{
    const qreal turns = period > 0ms ? qreal(elapsed.count()) / qreal(period.count()) : 0;
    // A quarter of the period gives the midpoint and half gives `end`; a period of zero stays at
    // `start`.
    return std::lerp(qreal(start), qreal(end), 0.5 - 0.5 * std::cos(2 * std::numbers::pi * turns));
}

void AttachedEffect::setOffset(QPoint offset)
{
    for (Placement& placement : placements)
        placement.offset = offset;
}

void AttachedEffect::setOnTop(bool onTop)
{
    for (Placement& placement : placements)
        placement.onTop = onTop;
}

AttachedEffectPtr AttachedEffect::clone() const
{
    auto copy = std::make_shared<AttachedEffect>(*this);
    // The copied list points at the same children as the original.
    copy->children.clear();
    return copy;
}

} // namespace velmo
