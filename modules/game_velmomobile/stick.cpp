#include "game_velmomobile/stick.h"

#include <QtMath>

#include <array>

namespace velmo::velmomobile {
namespace {

constexpr double DeadZone = 12;
constexpr double KnobTravel = 52;
/// In degrees. The diagonals are narrower than the straight sectors, since they are wanted less often.
constexpr double DiagonalHalfWidth = 18;

/// Both go clockwise from the right.
constexpr std::array Straights{Direction::East, Direction::South, Direction::West, Direction::North};
constexpr std::array Diagonals{Direction::SouthEast, Direction::SouthWest, Direction::NorthWest, Direction::NorthEast};

} // namespace

Direction direcao(QPointF offset)
{
    if (std::hypot(offset.x(), offset.y()) < DeadZone)
        return Direction::Invalid;
    const double angle = std::fmod(qRadiansToDegrees(std::atan2(offset.y(), offset.x())) + 360, 360);
    if (std::abs(std::fmod(angle, 90) - 45) <= DiagonalHalfWidth)
        return Diagonals.at(size_t(angle / 90));
    return Straights.at(size_t((angle + 45) / 90) % Straights.size());
}

QPoint knobOffset(QPointF offset)
{
    const double factor = KnobTravel / std::max(KnobTravel, std::hypot(offset.x(), offset.y()));
    return {qFloor(offset.x() * factor), qFloor(offset.y() * factor)};
}

} // namespace velmo::velmomobile
