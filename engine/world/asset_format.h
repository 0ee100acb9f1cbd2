#pragma once

#include "engine/world/thing_type.h"

#include <QImage>

#include <optional>

class QIODevice;

/// The things and sprite files (docs/assets.md). The generator compiles this too, so it uses nothing but Qt.
namespace velmo::assets {

inline constexpr int TilePixels = TileSize * SpriteScale;
/// The most tiles that a picture is wide or high.
inline constexpr int LargestThing = 4;

struct TypeTable {
    quint16 contentRevision = 0;
    /// Set by decoding.
    quint32 signature = 0;
    std::vector<ThingType> types;
};

QByteArray encodeTypes(const TypeTable& table);
std::optional<TypeTable> decodeTypes(const QByteArray& file);

/// Where a sprite's pixels lie, counted from the end of the index. Several sprites may share them.
struct SpriteEntry {
    quint32 offset = 0;
    quint32 length = 0;
    quint16 width = 0;
    quint16 height = 0;
    bool mirrored = false;
};

struct SpriteIndex {
    quint32 signature = 0;
    /// Sprite 1 comes first.
    std::vector<SpriteEntry> entries;
};

/// The start of a sprite file; the packed pixels follow it.
QByteArray encodeSpriteIndex(const std::vector<SpriteEntry>& entries);
/// Leaves the file at the first pixel. Every entry of the result lies inside the file.
std::optional<SpriteIndex> readSpriteIndex(QIODevice& file);

QByteArray packPixels(const QImage& image);
/// Null when the pixels are damaged.
QImage unpackPixels(const QByteArray& packed, const SpriteEntry& entry);

} // namespace velmo::assets
