#pragma once

#include "engine/core/scope.h"
#include "engine/world/path_finder.h"

#include <deque>

namespace velmo {

class Game;

enum class PathFindFlags { None = 0, AllowCreatures = 2 };

/// Moves the local player. A step shows at once, ahead of the server's answer; when the server refuses
/// it, the player is put back.
class Walker {
public:
    Walker(Game& game, Scheduler& scheduler);

    /// One step, which ends an auto-walk. Asked for during a step, it follows that one without a gap.
    /// False when it can be neither taken nor queued.
    bool walk(Direction direction);
    /// As `walk`, but dares to run further ahead of a slow server.
    bool dashWalk(Direction direction);
    /// Call it when the last walking key goes up: a step that only the key's repeat had queued is dropped.
    void letGo();
    void turn(Direction direction);

    /// False, after `autoWalkFailed`, when there is no way.
    bool autoWalk(Position destination);
    void stopAutoWalk();
    bool isAutoWalking() const;

    std::optional<Path> findPath(Position from, Position to, int maxTiles,
                                 PathFindFlags flags = PathFindFlags::None) const;
    /// Asked for the tiles that the map does not hold; unless it is wrapped, they are all closed.
    Hook<TileCost(Position)> unseenTileCost{[](Position) { return TileCost(); }};

    /// For each step that `walk` or `dashWalk` starts.
    Event<Direction> walked;
    Event<Position> autoWalkStarted;
    Event<> autoWalkFailed;
};

} // namespace velmo
