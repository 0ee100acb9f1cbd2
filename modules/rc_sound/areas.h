#pragma once

#include "engine/world/position.h"

#include <QString>

namespace velmo::sound {

/// Both corners are inside.
bool isInPos(Position position, Position from, Position to);

/// The track of the first box that holds the position, unless a later one has another track and a higher
/// priority; empty outside them all.
QString trackAt(Position position);

/// Without its folders and ".ogg".
QString clearName(const QString& track);

} // namespace velmo::sound
