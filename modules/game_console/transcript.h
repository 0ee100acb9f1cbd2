#pragma once

#include "game_console/tabs.h"

namespace velmo {
class Module;
}

namespace velmo::console {

/// Appends the tab's lines to its text file in the write directory, and tells the player how that went.
void saveMessages(Module& module, const Tab& tab);

} // namespace velmo::console
