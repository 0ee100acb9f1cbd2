#pragma once

#include "engine/world/thing.h"

namespace velmo {
class PopupMenu;
}

namespace velmo::interface {

class GameInterface;

/// The context menu's entries for a creature. Those whose module is absent are left out.
void addCreatureEntries(GameInterface& screen, PopupMenu& menu, const CreaturePtr& creature);

} // namespace velmo::interface
