#pragma once

#include "engine/render/map_geometry.h"
#include "engine/render/scene.h"

namespace velmo {

class AttachedEffects;
class Pictures;
class Shaders;

/// What a map view draws.
struct MapOptions {
    bool names = true;
    bool healthBars = true;
    bool manaBar = true;
    bool texts = true;
    bool lights = true;
    /// 0 to 1.
    qreal minimumAmbientLight = 0;
    QString shader;
};

/// Everything that one frame is made from.
struct SceneInput {
    const Map& map;
    Pictures& pictures;
    const Shaders& shaders;
    const AttachedEffects& effects;
    const MapOptions& options;
    Projection projection;
    Millis now;
};

/// The scene refers to the input's pictures and shaders: draw it before either changes.
Scene buildScene(const SceneInput& input);

} // namespace velmo
