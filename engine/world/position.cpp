/*
 * Steps between tiles and measures distances, reading `Steps` both ways: an index gives a step,
 * and a step that is found gives its index, so the order there has to match `Direction`.
 */
#include "engine/world/position.h"

#include <QPoint>

#include <array>
#include <cmath>

namespace velmo {
namespace {

/// By direction.
constexpr std::array<QPoint, 9> Steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, 0}}};

} // namespace

Position Position::translatedToDirection(Direction direction) const
{
    const QPoint step = Steps[static_cast<size_t>(std::min(direction, Direction::Invalid))];
    return translated(step.x(), step.y());
}

Direction Position::directionTo(Position target) const
{
    const double dx = target.x - x;
    const double dy = target.y - y;
    // An axis counts when the line to the target leans more than 22.5 degrees towards it.
    const auto along = [](double axis, double other) {
        // For dx = 5 and dy = 2 only x counts, as 2 is below 2.07; with dy = 3 both do, which
        // makes a diagonal. Equal positions give {0, 0}, the last entry.
        return std::abs(axis) > std::abs(other) * 0.4142 ? (axis > 0 ? 1 : -1) : 0;
    };
    return static_cast<Direction>(std::ranges::find(Steps, QPoint(along(dx, dy), along(dy, dx))) - Steps.begin());
}

double Position::distance(Position other) const
{
    // The floors play no part, here or in `manhattanDistance`.
    return std::hypot(x - other.x, y - other.y);
}

int Position::manhattanDistance(Position other) const
{
    return std::abs(x - other.x) + std::abs(y - other.y);
}

bool Position::isInRange(Position other, int xRange, int yRange) const
{
    // The bounds are inclusive: a range of 8 spans 17 tiles.
    return z == other.z && std::abs(x - other.x) <= xRange && std::abs(y - other.y) <= yRange;
}

} // namespace velmo
