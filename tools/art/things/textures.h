#pragma once

#include <QImage>

namespace velmo::art {

/// A texture is this many tiles wide and high, and repeats without a seam.
inline constexpr int TextureTiles = 4;

/// One picture for each phase of the named texture.
std::vector<QImage> drawTexture(const QString& name, const QColor& color);

} // namespace velmo::art
