/*
 * Moves the local player by prediction: `step` sends a walk, moves the player on the map at once
 * and queues the expected position in `m_ahead`. `onServerMove` takes confirmed positions off the
 * front, while a different move or a refusal empties the queue and puts the player where the
 * server has them. Keys leave a request and `autoWalk` a route, and starting one ends the other.
 * `waitUntil` drives both: its timer calls `proceed` when a step's time is over, which takes the
 * next step from the route or the request.
 */
#include "engine/world/walker.h"

#include "engine/world/map.h"
#include "engine/world/protocol/creatures.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

using namespace protocol;

/// How many unanswered steps the player may be ahead of the server.
constexpr size_t WalkAhead = 2;
constexpr size_t DashAhead = 4;

/// Walking keys repeat every 200 ms; requests this far apart count as a held key.
constexpr Millis MinRepeat = 150ms;
constexpr Millis MaxRepeat = 250ms;
/// A step that starts no later than this after its time makes up for the delay.
constexpr Millis MaxCatchUp = 40ms;

constexpr int MaxRouteTiles = 50'000;
// Counted over a whole route; after the third, `planRoute` gives up.
constexpr int MaxRefusals = 3;

Direction facingOf(Direction step)
{
    if (!isDiagonal(step))
        return step;
    return step == Direction::NorthEast || step == Direction::SouthEast ? Direction::East : Direction::West;
}

} // namespace

Walker::Walker(Session& session) : m_session(session), m_scope(session.scheduler())
{
    session.on<server::CancelWalk>([this](const auto& refusal) { onRefused(refusal.facing); });
    m_scope.on(session.cleared, [this] { reset(); });
    m_scope.on(session.map().creatureAppeared, [this](const CreaturePtr& creature) {
        if (creature->isLocalPlayer()) {
            reset();
            m_confirmed = creature->position;
        }
    });
}

bool Walker::walk(Direction direction)
{
    return request(direction, WalkAhead);
}

bool Walker::dashWalk(Direction direction)
{
    return request(direction, DashAhead);
}

void Walker::letGo()
{
    // A short tap during a step is queued but not repeated, so it survives its release.
    if (m_request.repeated || !m_request.queued)
        m_request = {};
    // Whatever comes next is a new press.
    m_request.time -= 2 * MaxRepeat;
}

void Walker::turn(Direction direction)
{
    if (!canAct() || direction >= Direction::Invalid)
        return;
    // Kept for the timer in `waitUntil`; a step that starts meanwhile discards it.
    if (m_session.scheduler().now() < m_stepEnd)
        m_turnAfterStep = direction;
    else
        face(direction);
}

bool Walker::canAct() const
{
    // The online test comes first, as `localPlayer()` is dereferenced after it.
    return m_session.isOnline() && !m_session.localPlayer()->dead && m_session.localPlayer()->position.isValid();
}

bool Walker::request(Direction direction, size_t maxAhead)
{
    if (!canAct() || direction >= Direction::Invalid)
        return false;
    stopAutoWalk();
    const Millis now = m_session.scheduler().now();
    // For the same direction, a gap of 200 ms marks a held key and 300 ms a new press; 100 ms
    // counts as held only if the last request already did.
    const Millis gap = now - m_request.time;
    // The repeats of two held keys can come close together.
    const bool repeated =
        direction == m_request.direction && gap <= MaxRepeat && (gap >= MinRepeat || m_request.repeated);
    m_request = {direction, now, maxAhead, true, repeated};
    // A request that must wait stays queued and counts as taken; `proceed` picks it up later.
    return !isReady(maxAhead) || takeRequestedStep();
}

bool Walker::isReady(size_t maxAhead) const
{
    if (m_session.scheduler().now() < m_stepEnd || m_ahead.size() >= maxAhead)
        return false;
    // Only the server knows where stairs lead.
    const Tile* here = m_session.map().tile(m_session.localPlayer()->position);
    return m_ahead.empty() || !here || !here->changesFloor();
}

void Walker::proceed()
{
    if (!canAct())
        return;
    // A step shorter than the key's repeat ends before the next request; the key still counts as held.
    const bool held = m_request.repeated && m_session.scheduler().now() - m_request.time < MaxRepeat;
    if (m_route)
        followRoute();
    else if ((m_request.queued || held) && isReady(m_request.maxAhead))
        takeRequestedStep();
}

bool Walker::takeRequestedStep()
{
    const Direction direction = m_request.direction;
    // Cleared before the test, so a single press against a wall is tried just once.
    m_request.queued = false;
    if (!isOpen(direction)) {
        face(direction);
        return false;
    }
    step(direction);
    walked.raise(direction);
    return true;
}

bool Walker::isOpen(Direction direction) const
{
    const Tile* tile = m_session.map().tile(m_session.localPlayer()->position.translatedToDirection(direction));
    return tile && tile->isWalkable();
}

void Walker::step(Direction direction)
{
    const auto player = m_session.localPlayer();
    const Position to = player->position.translatedToDirection(direction);
    const Millis now = m_session.scheduler().now();
    // If the last step ended at 1000 ms and the timer runs at 1030, this one starts at 1000; at
    // 1050 it starts at 1050, as the delay exceeds 40.
    const Millis start = m_chaining && now - m_stepEnd <= MaxCatchUp ? m_stepEnd : now;
    // Callers must have checked `isOpen`, which also ensures that the tile exists.
    const Millis duration = stepDuration(player->speed, m_session.map().tile(to)->groundCost(), isDiagonal(direction));

    m_session.game().follow(nullptr);
    m_session.send(client::Walk{direction});
    m_ahead.push_back(to);
    m_turnAfterStep.reset();
    // Overwrites `m_stepEnd`, so `start` has to be worked out before.
    waitUntil(start + duration);
    player->direction = facingOf(direction);
    m_session.map().moveCreature(player, to, start, duration);
}

void Walker::face(Direction direction)
{
    const Direction facing = facingOf(direction);
    if (std::exchange(m_session.localPlayer()->direction, facing) != facing) {
        m_session.send(client::Turn{facing});
        m_session.map().changed.raise();
    }
}

void Walker::waitUntil(Millis time)
{
    m_stepEnd = time;
    m_chaining = true;
    m_stepTimer = m_session.scheduler().after(std::max(time - m_session.scheduler().now(), 0ms), [this] {
        proceed();
        // `proceed` has started another step or wait, whose own timer goes on from here.
        if (m_session.scheduler().now() < m_stepEnd)
            return;
        m_chaining = false;
        if (const auto direction = std::exchange(m_turnAfterStep, {}))
            turn(*direction);
    });
}

void Walker::onServerMove(Position to, Direction facing, Millis duration)
{
    m_confirmed = to;
    // With steps to A and B unanswered, A confirms the first and leaves B; any other position
    // voids both.
    if (!m_ahead.empty() && m_ahead.front() == to) {
        m_ahead.pop_front();
        // Not at once: the jump that stairs cause is already on its way.
        if (!m_chaining)
            waitUntil(m_session.scheduler().now());
        return;
    }

    m_ahead.clear();
    // A move without duration is a jump, which ends the route; after any other, the route is
    // planned anew from where the player now is.
    if (duration == 0ms)
        stopAutoWalk();
    else if (m_route)
        m_route->steps.clear();
    const auto player = m_session.localPlayer();
    const Millis now = m_session.scheduler().now();
    waitUntil(std::max(m_stepEnd, now + duration));
    player->direction = facing;
    m_session.map().moveCreature(player, to, now, duration);
}

void Walker::onRefused(Direction facing)
{
    const auto player = m_session.requirePlayer();
    // A refusal voids the later steps too, as each started from the one before.
    m_ahead.clear();
    m_request = {};
    if (m_route)
        ++m_route->refusals;
    if (!player->position.isValid())
        return;
    player->direction = facing;
    waitUntil(std::max(m_stepEnd, m_session.scheduler().now()));
    if (player->position == m_confirmed)
        return;
    // The steps already taken off the route led to a position that is now undone, so it is planned
    // again.
    if (m_route)
        m_route->steps.clear();
    m_session.map().moveCreature(player, m_confirmed);
}

bool Walker::autoWalk(Position destination)
{
    if (!canAct())
        return false;
    m_request = {};
    m_route = Route{destination};
    if (!planRoute())
        return false;
    autoWalkStarted.raise(destination);
    proceed();
    return true;
}

void Walker::stopAutoWalk()
{
    m_route.reset();
}

bool Walker::planRoute()
{
    std::optional<Path> path;
    if (m_route->refusals < MaxRefusals)
        path = findPath(m_session.localPlayer()->position, m_route->destination, MaxRouteTiles);
    if (!path) {
        // The route goes before the event, so that a listener may start a new one.
        stopAutoWalk();
        autoWalkFailed.raise();
        return false;
    }
    // East then North is stored as North, East, so that `pop_back` takes off the step just made.
    m_route->steps.assign(path->rbegin(), path->rend());
    return true;
}

void Walker::followRoute()
{
    if (m_session.localPlayer()->position == m_route->destination) {
        // While steps are unanswered the route stays, so that a refusal can still lead to a new
        // plan.
        if (m_ahead.empty())
            stopAutoWalk();
        return;
    }
    if (!isReady(WalkAhead))
        return;
    if ((m_route->steps.empty() || !isOpen(m_route->steps.back())) && !planRoute())
        return;
    const Direction direction = m_route->steps.back();
    // The way leads on over a tile that the server has yet to show.
    if (!isOpen(direction)) {
        // Each wait counts as a refusal: if the tile stays closed, three waits of 250 ms end the
        // route.
        ++m_route->refusals;
        return waitUntil(m_session.scheduler().now() + MaxRepeat);
    }
    m_route->steps.pop_back();
    step(direction);
}

std::optional<Path> Walker::findPath(Position from, Position to, int maxTiles, PathFindFlags flags) const
{
    const auto costOf = [&](Position position) -> TileCost {
        const Tile* tile = m_session.map().tile(position);
        if (!tile)
            return unseenTileCost(position);
        // The destination only has to be walkable, so a route may end on a floor change but not
        // cross one.
        if (!tile->isWalkable(flags == PathFindFlags::AllowCreatures) || (position != to && !tile->isPathable()))
            return std::nullopt;
        return std::max(tile->groundCost(), 1);
    };
    // The qualifier is needed, as the member of the same name hides the free function.
    return velmo::findPath(costOf, from, to, maxTiles);
}

void Walker::reset()
{
    m_request = {};
    m_route.reset();
    m_turnAfterStep.reset();
    m_ahead.clear();
    m_stepEnd = 0ms;
    m_chaining = false;
    m_stepTimer.cancel();
}

} // namespace velmo
