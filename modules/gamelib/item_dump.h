#pragma once

#include <optional>

namespace velmo {

class Things;

/// Logs a framed description of an item type.
void pdumpItemId(const Things& things, std::optional<int> itemId);

} // namespace velmo
