/*
 * Checks `direcao` around the whole circle at a fixed distance of 40, then at the edge of the dead
 * zone.
 */
#include "game_velmomobile/stick.h"

#include "tools/testing/testing.h"

#include <QtMath>

namespace velmo::velmomobile {

TEST(Stick, DiagonalsAreNarrowerThanStraights)
{
    using enum Direction;
    // Diagonals reach 18 degrees either side of 45, 135, 225 and 315, so the cases at 26.9 and
    // 27.1 straddle an edge.
    const std::pair<double, Direction> cases[] = {
        {0, East},   {26.9, East},     {27.1, SouthEast}, {62.9, SouthEast},  {63.1, South}, {135, SouthWest},
        {180, West}, {225, NorthWest}, {270, North},      {332.9, NorthEast}, {333.1, East}, {359.99, East}};
    for (const auto& [degrees, expected] : cases) {
        const double angle = qDegreesToRadians(degrees);
        EXPECT_EQ(direcao(QPointF(std::cos(angle), std::sin(angle)) * 40), expected) << degrees;
    }
    EXPECT_EQ(direcao({0, 11.9}), Invalid);
    EXPECT_EQ(direcao({0, 12}), South);
}

} // namespace velmo::velmomobile
