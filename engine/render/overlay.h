#pragma once

#include "engine/render/scene_builder.h"

#include <span>

namespace velmo {

struct NameAnchor {
    const Creature* creature;
    /// The top of its head.
    QPoint point;
};

/// The colour of a creature's name and health bar, from green down to dark red.
QColor healthColor(int percent);

/// Adds what is written over the map: names, bars and marks, then speech and rising numbers. Gives when what it
/// wrote would look different, as `Scene::nextChange` does.
Millis addOverlay(const SceneInput& input, std::span<const NameAnchor> creatures, FloorRange floors, Quads& quads);

} // namespace velmo
