#pragma once

#include "engine/core/scope.h"
#include "engine/world/explored_map.h"

namespace velmo {

class Map;
class Session;
class Walker;
struct Tile;

/// Remembers the tiles that the map has held, and lets routes cross them. It outlasts the game.
class Minimap {
public:
    /// A picture of the world that shows where nothing is explored.
    struct Backdrop {
        QImage image;
        Position topLeft;
        double pixelsPerTile = 1;
    };

    Minimap(Session& session, Walker& walker);

    const ExploredMap& explored() const { return m_explored; }
    /// Forgets everything but what the player sees now.
    void clean();
    /// The cache file, by its real path.
    void load(const QString& path);
    void save(const QString& path) const { m_explored.save(path); }

    const Backdrop& backdrop() const { return m_backdrop; }
    void setBackdrop(Backdrop backdrop);

    /// It looks different.
    Event<> changed;
    /// The server's marks: position, icon and description.
    Event<Position, int, QString> markAdded;
    Event<Position> markRemoved;

private:
    void record(const Tile& tile);

    const Map& m_map;
    ExploredMap m_explored;
    Backdrop m_backdrop;
    Scope m_scope;
};

} // namespace velmo
