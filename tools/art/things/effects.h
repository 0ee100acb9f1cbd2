/*
 * Turns manifest entries into designs for animated effects and for missiles in eight directions.
 */
#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

Design designEffect(ThingType type, const Entry& entry, Workspace& workspace);
Design designMissile(ThingType type, const Entry& entry, Workspace& workspace, const QDir& folder);

} // namespace velmo::art
