#pragma once

#include "tools/sandbox/catalog.h"

#include <QHash>
#include <QSize>

#include <unordered_map>

namespace velmo::sandbox {

/// The tiles of a world, from a map file (worlds/town.map explains the form).
class Terrain {
public:
    /// Throws `StepError`.
    Terrain(const Catalog& catalog, const QString& path);

    Position start() const { return m_start; }
    /// A free place of the squares: the nearest to the start, which objects take so that a player sees them on
    /// entering, or the farthest, which people take. Throws `StepError` when they are full.
    Position takeSpot(bool farthest = false);
    /// The nearest free place for an object drawn over `size` tiles, up and to the left of its own: one where none of
    /// the tiles that it covers is a free place, so that no other object stands hidden under it.
    Position takeSpot(QSize size);

    /// Null where there is no tile.
    Pile* find(Position position);
    /// Makes the tile, with the ground of the outside, where there is none.
    Pile& ensure(Position position);

    /// The topmost item there with the attribute, or null.
    WorldItemPtr itemWith(Position position, ThingAttr attribute);
    bool isWalkable(Position position);

private:
    void readLine(const QString& line);
    void readRow(const QString& row);
    void addEdges(Position position, Pile& pile, const std::vector<int>& grounds);
    Pile& lay(Position position, const QStringList& names);

    const Catalog& m_catalog;
    std::unordered_map<Position, Pile> m_tiles;
    Position m_start;
    QStringList m_outside;
    /// Each of these grounds reaches a little way over the ones before it.
    QStringList m_edges;
    std::vector<Position> m_spots;
    std::vector<Position> m_peopleSpots;
    std::vector<Position> m_objectSpots;
    QHash<QChar, QStringList> m_legend;
    /// While the file is read: where the next row begins.
    Position m_row;
};

/// "x,y,z", or "dx,dy" from `origin`. Throws `StepError`.
Position parsePlace(const QString& text, Position origin = {});

} // namespace velmo::sandbox
