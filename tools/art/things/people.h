#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

/// An outfit or a mount.
Design designPerson(ThingType type, const Entry& entry);

} // namespace velmo::art
