#pragma once

#include "engine/core/scope.h"
#include "engine/world/path_finder.h"

#include <deque>

namespace velmo {

class Session;

enum class PathFindFlags { None = 0, AllowCreatures = 2 };

/// Moves the local player. A step shows at once, ahead of the server's answer; when the server refuses
/// it, the player is put back.
class Walker {
public:
    explicit Walker(Session& session);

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
    bool isAutoWalking() const { return m_route.has_value(); }

    std::optional<Path> findPath(Position from, Position to, int maxTiles,
                                 PathFindFlags flags = PathFindFlags::None) const;
    /// Asked for the tiles that the map does not hold; unless it is wrapped, they are all closed.
    Hook<TileCost(Position)> unseenTileCost{[](Position) { return TileCost(); }};

    /// For each step that `walk` or `dashWalk` starts.
    Event<Direction> walked;
    Event<Position> autoWalkStarted;
    Event<> autoWalkFailed;

    /// For the session: the server has moved the player, as asked or of its own accord.
    void onServerMove(Position to, Direction facing, Millis duration);

private:
    /// The latest call of `walk` or `dashWalk`.
    struct Request {
        Direction direction = Direction::Invalid;
        Millis time{0};
        size_t maxAhead = 0;
        bool queued = false;
        /// It came at the pace of a held key.
        bool repeated = false;
    };

    struct Route {
        Position destination;
        /// The next step is the last.
        Path steps;
        int refusals = 0;
    };

    bool canAct() const;
    bool request(Direction direction, size_t maxAhead);
    bool isReady(size_t maxAhead) const;
    /// Takes whichever step is due.
    void proceed();
    bool takeRequestedStep();
    void followRoute();
    bool planRoute();
    bool isOpen(Direction direction) const;
    void step(Direction direction);
    void face(Direction direction);
    void waitUntil(Millis time);
    void onRefused(Direction facing);
    void reset();

    Session& m_session;
    Scope m_scope;
    Request m_request;
    std::optional<Route> m_route;
    std::optional<Direction> m_turnAfterStep;
    /// Where the server has the player, and the ends of the steps that it has not answered yet.
    Position m_confirmed;
    std::deque<Position> m_ahead;
    Millis m_stepEnd{0};
    /// The next step follows the last one at once, and so starts where that ended in time.
    bool m_chaining = false;
    Timer m_stepTimer;
};

} // namespace velmo
