#include "gamelib/positions.h"

#include "engine/core/format.h"

#include <QStringList>

namespace velmo {

bool greaterThan(Position a, Position b, bool orEqual)
{
    const int lead = std::max({a.x - b.x, a.y - b.y, a.z - b.z});
    return orEqual ? lead >= 0 : lead > 0;
}

bool lessThan(Position a, Position b, bool orEqual)
{
    return greaterThan(b, a, orEqual);
}

int offsetX(Position a, Position b)
{
    return std::abs(a.x - b.x);
}

int offsetY(Position a, Position b)
{
    return std::abs(a.y - b.y);
}

int offsetZ(Position a, Position b)
{
    return std::abs(a.z - b.z);
}

int stepsBetween(Position a, Position b)
{
    return std::max(offsetX(a, b), offsetY(a, b));
}

QString postostring(Position position)
{
    return format("%d %d %d", position.x, position.y, position.z);
}

QString dirtostring(Direction direction)
{
    return QStringList{"North", "East", "South", "West", "NorthEast", "SouthEast", "SouthWest", "NorthWest", "Invalid"}
        .value(int(direction));
}

} // namespace velmo
