#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// Draws the server's tabs, with a heading wherever their section changes.
void buildTabs(const PcContext& pc, const std::function<void(int tab)>& openTab);

} // namespace velmo::storage
