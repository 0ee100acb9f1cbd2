/*
 * Keeps the remaining tiles of a route and shortens them as the player walks. calculate fills the
 * points from a found path or a straight line; follow then drops passed points or calculates
 * again. Dots, colour and label are read from that state, so they are as fresh as the last follow.
 */
#include "game_minimap/route.h"

#include "engine/core/format.h"
#include "gamelib/positions.h"

#include <cmath>

namespace velmo::minimap {
namespace {

constexpr Color PathColor = Color::rgb(0x39d353);
constexpr Color StraightColor = Color::rgb(0xf2c400);
constexpr Color AboveColor = Color::rgb(0x4fa3ff);
constexpr Color BelowColor = Color::rgb(0xff8c3a);
constexpr size_t MaxDots = 450;
constexpr size_t PointsSearched = 40;
constexpr Millis RecalculationPause = 1500ms;

/// On the floor of `from`, which is left out.
std::vector<Position> straightLine(Position from, Position to)
{
    const int steps = stepsBetween(from, to);
    std::vector<Position> tiles;
    for (int step = 1; step <= steps; ++step) {
        // Adding a half before floor rounds halves up for negative ways too: -0.5 becomes 0. With
        // no steps the loop does not run, so nothing is divided by zero.
        const auto share = [&](int way) { return int(std::floor(double(way) * step / steps + 0.5)); };
        tiles.push_back(from.translated(share(to.x - from.x), share(to.y - from.y)));
    }
    return tiles;
}

std::vector<Position> tilesAlong(const Path& path, Position from)
{
    std::vector<Position> tiles;
    for (const Direction direction : path)
        tiles.push_back(from = from.translatedToDirection(direction));
    return tiles;
}

} // namespace

Route::Route(Position target, PathFinder findPath, Position player, Millis now)
    : m_target(target), m_findPath(std::move(findPath))
{
    calculate(player, now);
}

void Route::calculate(Position player, Millis now)
{
    m_calculated = now;
    m_floor = player.z;
    // The finder is asked only when both are on one floor; an empty path also falls back to the
    // line.
    const auto path = player.z == m_target.z ? m_findPath(player, m_target) : std::nullopt;
    m_straight = !path || path->empty();
    const auto tiles = m_straight ? straightLine(player, m_target) : tilesAlong(*path, player);

    // Rounds up, so at most MaxDots points get a dot: 450 tiles give spacing 1, 451 give 2 and 225
    // dots. No tiles give 0, which the loop then never uses.
    const size_t spacing = (tiles.size() + MaxDots - 1) / MaxDots;
    m_points.clear();
    for (const Position tile : tiles)
        m_points.push_back({tile, (m_points.size() + 1) % spacing == 0});
}

void Route::follow(Position player, Millis now)
{
    // A straight line is recalculated on each call, without the pause, so a real path replaces it
    // once one is found.
    if (m_straight || player.z != m_floor || m_points.empty())
        calculate(player, now);
    else if (const size_t passed = pointsPassed(player); passed > 0)
        m_points.erase(m_points.begin(), m_points.begin() + qsizetype(passed));
    else if (now - m_calculated >= RecalculationPause)
        calculate(player, now);
}

size_t Route::pointsPassed(Position player) const
{
    size_t passed = 0;
    // Standing on a point settles it; otherwise the last point beside the player counts.
    for (size_t index = 0; index < std::min(m_points.size(), PointsSearched); ++index) {
        if (m_points[index].position == player)
            return index + 1;
        if (m_points[index].position.isInRange(player, 1, 1))
            passed = index + 1;
    }
    return passed;
}

std::vector<Position> Route::dots() const
{
    std::vector<Position> dots;
    for (const Point& point : m_points) {
        if (point.dotted)
            dots.push_back(point.position);
    }
    return dots;
}

Color Route::color() const
{
    if (m_floor != m_target.z)
        return m_target.z < m_floor ? AboveColor : BelowColor;
    return m_straight ? StraightColor : PathColor;
}

QString Route::label() const
{
    if (m_floor != m_target.z)
        return format("GPS: %s %d andar(es)", m_target.z < m_floor ? "suba" : "desca", std::abs(m_target.z - m_floor));
    return format(m_straight ? "GPS %d sqm (aprox.)" : "GPS %d sqm", int(m_points.size()));
}

} // namespace velmo::minimap
