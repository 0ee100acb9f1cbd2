#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

/// A tree, a bush or a rock, in several forms.
Design designScenery(ThingType type, const Entry& entry);

} // namespace velmo::art
