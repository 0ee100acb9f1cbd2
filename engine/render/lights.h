#pragma once

#include "engine/world/thing_type.h"

#include <QImage>

#include <span>

namespace velmo {

struct LightSource {
    /// In pixels.
    QPoint center;
    Light light;
};

/// The daylight's colour, made no darker than `minimum` (0 to 1).
QRgb ambientLight(Light daylight, qreal minimum);

/// The light over an area of whole tiles, at a few samples to the tile.
QImage lightMap(QRect area, int tileSize, QRgb ambient, std::span<const LightSource> sources);

} // namespace velmo
