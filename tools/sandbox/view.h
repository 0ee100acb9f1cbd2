#pragma once

#include "tools/sandbox/actor.h"

#include <QSize>

#include <set>
#include <unordered_set>

namespace velmo::sandbox {

class World;

/// Keeps track of what the client knows of the map, and tells it the difference.
class View {
public:
    explicit View(World& world) : m_world(world) {}

    void setRange(QSize tiles) { m_range = tiles; }
    bool covers(Position position) const;
    bool knows(const Actor& actor) const { return m_actors.contains(actor.id); }

    /// Brings tiles and creatures up to date; `betweenTilesAndCreatures` may place the player.
    void refresh(const Action& betweenTilesAndCreatures = {});
    void refreshTile(Position position);
    /// Shows or removes the creature if it has come into view or left it.
    void refreshActor(const Actor& actor);
    void forgetActor(const Actor& actor);

private:
    /// The tiles in view on a floor; empty when that floor cannot be seen.
    QRect area(int floor) const;
    void showTiles();
    void forgetTiles();

    World& m_world;
    QSize m_range{18, 14};
    std::unordered_set<Position> m_tiles;
    std::set<CreatureId> m_actors;
};

} // namespace velmo::sandbox
