#pragma once

#include "engine/render/map_geometry.h"
#include "engine/render/scene.h"

#include <functional>
#include <span>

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

/// Takes a part of a world as soon as it is made, with the viewport.
using WorldMade = std::function<void(std::span<const Quad>, QRect)>;

/// Everything that one frame is made from.
struct SceneInput {
    const Map& map;
    Pictures& pictures;
    const Shaders& shaders;
    const AttachedEffects& effects;
    const MapOptions& options;
    Projection projection;
    Millis now;
    /// Takes the world in parts, first the ground under everything and then the rest: a renderer that draws each
    /// at once fills it while the next is still being made.
    WorldMade worldMade = {};
};

/// The scene refers to the input's pictures and shaders: draw it before either changes.
Scene buildScene(const SceneInput& input);

} // namespace velmo
