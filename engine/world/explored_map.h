#pragma once

#include "engine/world/path_finder.h"

#include <QImage>

#include <unordered_map>

namespace velmo {

/// The colour and the step cost of every tile that the player has seen, in square blocks.
class ExploredMap {
public:
    static constexpr int BlockSize = 64;

    /// The block that holds a tile, by its top left tile.
    static Position cornerOf(Position position);

    /// True when the tile looks different from before.
    bool record(Position position, QRgb color, TileCost cost);
    void clear() { m_blocks.clear(); }

    /// Nothing for a tile that is closed or unexplored.
    TileCost cost(Position position) const;
    /// One pixel for each tile, clear where it is unexplored. Null when the whole block is.
    const QImage* picture(Position corner) const;

    /// Adds the tiles of a cache file to those known, which are newer. A damaged file adds none and is set aside.
    bool load(const QString& path);
    /// Replaces the file in one step.
    bool save(const QString& path) const;

private:
    struct Block {
        Block();

        QImage colors;
        /// Row by row; 0 is closed.
        QByteArray costs;
    };

    void merge(Position corner, const QByteArray& tiles);

    std::unordered_map<Position, Block> m_blocks;
};

} // namespace velmo
