#pragma once

#include "engine/world/position.h"

#include <QString>

namespace velmo {

/// Whether at least one coordinate of `a` is so, against the same coordinate of `b`.
bool greaterThan(Position a, Position b, bool orEqual = false);
bool lessThan(Position a, Position b, bool orEqual = false);

/// Never negative.
int offsetX(Position a, Position b);
int offsetY(Position a, Position b);
int offsetZ(Position a, Position b);
/// The larger of the x and y offsets.
int stepsBetween(Position a, Position b);

/// "x y z"
QString postostring(Position position);
/// Such as "NorthWest"; empty for a number that is no direction.
QString dirtostring(Direction direction);

} // namespace velmo
