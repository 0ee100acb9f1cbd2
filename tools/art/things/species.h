#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

/// The rows of data/species.json.
std::vector<Entry> readSpecies(Workspace& workspace);

/// A creature that the keys "body", "colors" and "size" describe.
Design designMonster(ThingType type, const Entry& entry);

} // namespace velmo::art
