#pragma once

#include <QHashFunctions>

namespace velmo {

enum class Direction : quint8 { North, East, South, West, NorthEast, SouthEast, SouthWest, NorthWest, Invalid };

constexpr bool isDiagonal(Direction direction)
{
    return direction >= Direction::NorthEast && direction != Direction::Invalid;
}

/// Floors count downwards: 0 is the highest, 7 the ground, 15 the deepest.
inline constexpr int FloorHigher = 0;
inline constexpr int FloorGround = 7;
inline constexpr int FloorLower = 15;

/// A tile of the map or, with x 65535, a slot of the inventory or of an open container.
struct Position {
    int x = 65535;
    int y = 65535;
    int z = 255;

    static constexpr Position inventorySlot(int slot) { return {65535, slot, 0}; }
    static constexpr Position containerSlot(int containerId, int slot) { return {65535, 64 + containerId, slot}; }

    auto operator<=>(const Position&) const = default;

    constexpr bool isValid() const { return *this != Position{}; }
    constexpr bool isOnMap() const { return x != 65535; }

    constexpr Position translated(int dx, int dy, int dz = 0) const { return {x + dx, y + dy, z + dz}; }
    Position translatedToDirection(Direction direction) const;
    /// The direction whose step comes nearest to `target`; `Invalid` for the same x and y.
    Direction directionTo(Position target) const;

    /// In a straight line; the floor is ignored.
    double distance(Position other) const;
    int manhattanDistance(Position other) const;
    /// On the same floor and within both ranges.
    bool isInRange(Position other, int xRange, int yRange) const;
};

} // namespace velmo

template<>
struct std::hash<velmo::Position> {
    size_t operator()(const velmo::Position& position) const noexcept
    {
        return (size_t(position.z) << 32) ^ (size_t(position.y) << 16) ^ size_t(position.x);
    }
};
