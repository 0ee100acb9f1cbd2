#pragma once

#include "engine/world/creature.h"
#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

struct CreatureMarks {
    quint8 skull = 0;
    quint8 shield = 0;
    quint8 emblem = 0;
    quint8 icon = 0;
};

struct CreatureData {
    CreatureId id = 0;
    QString name;
    CreatureType kind = CreatureType::Monster;
    Position position;
    Direction direction = Direction::South;
    Outfit outfit;
    quint8 healthPercent = 100;
    quint16 speed = 0;
    Light light;
    bool passable = false;
    CreatureMarks marks;
};

/// How long a step onto a ground takes. A client that walks ahead of the server's answer must agree with it.
constexpr Millis stepDuration(int speed, int groundCost, bool diagonal)
{
    const qint64 straight = std::clamp<qint64>(qint64{1000} * groundCost / std::max(speed, 1), 50, 3000);
    return Millis(diagonal ? straight * 3 / 2 : straight);
}

namespace server {

struct CreatureAppear {
    static constexpr Code code = 30;
    CreatureData creature;
};

struct CreatureRemove {
    static constexpr Code code = 31;
    CreatureId id = 0;
};

/// Also the answer to the player's own `Walk`. The tiles around `to` have been sent before.
struct CreatureMove {
    static constexpr Code code = 32;
    CreatureId id = 0;
    Position to;
    Direction facing = Direction::South;
    /// Milliseconds; 0 is a jump, such as a teleport or a change of floor.
    quint16 duration = 0;
};

struct CreatureTurn {
    static constexpr Code code = 33;
    CreatureId id = 0;
    Direction direction = Direction::South;
};

struct CreatureHealth {
    static constexpr Code code = 34;
    CreatureId id = 0;
    quint8 percent = 0;
};

struct CreatureOutfit {
    static constexpr Code code = 35;
    CreatureId id = 0;
    Outfit outfit;
};

struct CreatureSpeed {
    static constexpr Code code = 36;
    CreatureId id = 0;
    quint16 speed = 0;
};

struct CreatureLight {
    static constexpr Code code = 37;
    CreatureId id = 0;
    Light light;
};

struct CreatureMarked {
    static constexpr Code code = 38;
    CreatureId id = 0;
    CreatureMarks marks;
};

struct CreatureKind {
    static constexpr Code code = 39;
    CreatureId id = 0;
    CreatureType kind = CreatureType::Monster;
    bool passable = false;
};

struct CreatureIcons {
    static constexpr Code code = 40;
    CreatureId id = 0;
    quint8 icon = 0;
    quint8 category = 0;
    quint16 count = 0;
};

/// A square that flashes around the creature.
struct CreatureSquare {
    static constexpr Code code = 41;
    CreatureId id = 0;
    QRgb color = 0;
};

/// The answer to a `Walk` that is refused.
struct CancelWalk {
    static constexpr Code code = 42;
    Direction facing = Direction::South;
};

} // namespace server

namespace client {

/// Answered by one `CreatureMove` or one `CancelWalk`.
struct Walk {
    static constexpr Code code = 32;
    Direction direction = Direction::South;
};

struct Turn {
    static constexpr Code code = 33;
    Direction direction = Direction::South;
};

} // namespace client

} // namespace velmo::protocol
