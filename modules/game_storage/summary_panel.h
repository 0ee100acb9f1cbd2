#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// Shows what the server says of one stored or offered Pokémon, over the window's content.
void showSummary(const PcContext& pc, const Message& message);

} // namespace velmo::storage
