#pragma once

#include "game_attachedeffects/attached_effect_manager.h"

namespace velmo {
class Map;
}

namespace velmo::attachedeffects {

/// Eleven effects that show what a configuration can do, and what the look 618 changes in two of them.
void registerSampleEffects(AttachedEffectManager& manager, AttachedEffects& effects, Map& map);

} // namespace velmo::attachedeffects
