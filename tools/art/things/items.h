#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

/// `folder` is the manifest's, where its own drawings are.
Design designItem(ThingType type, const Entry& entry, Workspace& workspace, const QDir& folder);

} // namespace velmo::art
