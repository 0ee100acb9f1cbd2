#pragma once

#include "engine/render/picture.h"

#include "engine/core/scheduler.h"

#include <vector>

namespace velmo {

struct Shader;

struct Quad {
    const Picture* picture = nullptr;
    QRect rect;
    /// Multiplies the picture; not premultiplied.
    QRgb color = 0xffffffff;
    const Shader* shader = nullptr;
    /// It replaces what lies under it, which is quicker than blending.
    bool opaque = false;
};

using Quads = std::vector<Quad>;

/// One frame of the map, in the order it is drawn and in device pixels from the view's corner.
struct Scene {
    QRect viewport;
    Quads world;
    /// How many of the world's first quads were drawn in parts while the scene was made.
    size_t drawnEarly = 0;
    /// A small image that is stretched over `lightRect` and multiplies the world; null in full light.
    QImage light;
    QRect lightRect;
    /// Applied to the lit world.
    const Shader* shader = nullptr;
    /// Names, bars and texts.
    Quads overlay;
    /// For the shaders.
    float seconds = 0;
    /// When the same world would look different, with nothing happening in it: the next phase of an animation,
    /// or at once while something moves. `Millis::max()` for a still picture.
    Millis nextChange = Millis::max();
};

/// The clock that the shaders see, which starts again every hour: a float would grow too coarse for smooth motion in
/// a long game.
float shaderSeconds(Millis now);

void addFill(Quads& quads, QRect rect, QRgb color);
void addOutline(Quads& quads, QRect rect, int width, QRgb color);

} // namespace velmo
