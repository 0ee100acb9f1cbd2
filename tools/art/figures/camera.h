#pragma once

#include "tools/art/figures/clay.h"

namespace velmo::art {

/// Looks down on a figure from the south, as the map does, and paints it in flat shades with an outline.
struct Camera {
    /// How far the figure is turned, in degrees: 0 faces the viewer, 90 the right.
    float turn = 0;
    /// The picture's side, in pixels of a sprite.
    float side = 64;
    /// Where the ground under the figure is in the picture.
    QPointF origin{32, 54};
    /// Enlarges the figure, but not its outline.
    float scale = 1;

    /// The figure's box around the origin, before scaling.
    QRectF bounds(const Clay& clay) const;
    /// Shows one addon, where the figure does not hide it. `zoom` multiplies the picture's pixels.
    QImage picture(const Clay& clay, double zoom = 1, int addon = 0) const;
    /// The colour mask of that picture.
    QImage mask(const Clay& clay, double zoom = 1, int addon = 0) const;
};

} // namespace velmo::art
