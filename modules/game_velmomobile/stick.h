#pragma once

#include "engine/world/position.h"

#include <QPointF>

namespace velmo::velmomobile {

/// Where a finger this far from the joystick's centre walks; `Invalid` in the dead zone.
Direction direcao(QPointF offset);
/// The knob follows the finger only so far.
QPoint knobOffset(QPointF offset);

} // namespace velmo::velmomobile
