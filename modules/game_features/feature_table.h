#pragma once

#include "engine/world/features.h"

namespace velmo::features {

/// Sets the switches of every threshold that the version reaches.
void switchFeatures(Features& features, int clientVersion);

} // namespace velmo::features
