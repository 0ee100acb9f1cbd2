#pragma once

#include "engine/core/color.h"
#include "engine/core/scheduler.h"
#include "engine/world/path_finder.h"

namespace velmo::minimap {

/// The way to a target: a found path, or else a straight line on the player's floor.
class Route {
public:
    using PathFinder = std::function<std::optional<Path>(Position from, Position to)>;

    Route(Position target, PathFinder findPath, Position player, Millis now);

    bool hasArrived(Position player) const { return player.isInRange(m_target, 1, 1); }
    /// Drops what the player has passed, or looks for the way again.
    void follow(Position player, Millis now);

    /// A long route has a dot on only every so many points.
    std::vector<Position> dots() const;
    Color color() const;
    QString label() const;

private:
    struct Point {
        Position position;
        bool dotted = false;
    };

    void calculate(Position player, Millis now);
    /// How many of the first points the player has reached; 0 when off the path.
    size_t pointsPassed(Position player) const;

    Position m_target;
    PathFinder m_findPath;
    /// Nearest first.
    std::vector<Point> m_points;
    bool m_straight = true;
    /// The player's floor and the time at the last calculation.
    int m_floor = 0;
    Millis m_calculated{0};
};

} // namespace velmo::minimap
