/*
 * Searches for a way tile by tile in the manner of A*. The queue yields the most promising tile,
 * its neighbours take over any cheaper total, and `retrace` follows the `previous` links back once
 * the target comes up. `costOf` is asked once for each tile that enters `nodes`, except the start,
 * besides the early check of the target.
 */
#include "engine/world/path_finder.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_map>

namespace velmo {
namespace {

constexpr int UsualCost = 100;
/// A diagonal step costs more than the two straight ones around it, so routes use it only to squeeze through.
constexpr int DiagonalFactor = 3;

struct Node {
    TileCost stepCost;
    qint64 total = std::numeric_limits<qint64>::max();
    Position previous;
    bool settled = false;
};

struct Candidate {
    qint64 estimate;
    /// Among equally quick ways, the one nearest to the straight line looks the most natural.
    double distanceLeft;
    Position position;

    auto operator<=>(const Candidate&) const = default;
};

Path retrace(const std::unordered_map<Position, Node>& nodes, Position from, Position to)
{
    Path path;
    for (Position at = to; at != from; at = nodes.at(at).previous)
        path.push_back(nodes.at(at).previous.directionTo(at));
    std::ranges::reverse(path);
    return path;
}

} // namespace

std::optional<Path> findPath(const std::function<TileCost(Position)>& costOf, Position from, Position to, int maxTiles)
{
    // Where both positions are the same, even a closed tile passes, and the path is empty.
    if (from.z != to.z || (from != to && !costOf(to)))
        return std::nullopt;

    std::unordered_map<Position, Node> nodes{{from, {.total = 0}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.push({0, 0, from});

    // Closed tiles count towards the limit too. It is checked between rounds, so one round may
    // pass it by up to 8 tiles.
    while (!open.empty() && std::ssize(nodes) <= maxTiles) {
        const Position at = open.top().position;
        open.pop();
        if (at == to)
            return retrace(nodes, from, to);
        // References into an unordered_map survive a rehash, so this one holds while neighbours
        // are added below.
        Node& current = nodes[at];
        // A cheaper way queues a tile again and leaves its old candidate in the queue. The first
        // one taken settles the tile; the rest are skipped here.
        if (std::exchange(current.settled, true))
            continue;

        for (int index = 0; index < int(Direction::Invalid); ++index) {
            const auto direction = Direction(index);
            const Position next = at.translatedToDirection(direction);
            const auto [entry, isNew] = nodes.try_emplace(next);
            Node& node = entry->second;
            if (isNew)
                node.stepCost = costOf(next);
            if (node.settled || !node.stepCost)
                continue;
            // At the usual cost a diagonal comes to 300, two straight steps to 200.
            const qint64 total = current.total + qint64(*node.stepCost) * (isDiagonal(direction) ? DiagonalFactor : 1);
            if (total >= node.total)
                continue;
            node.total = total;
            node.previous = at;
            open.push({total + qint64(next.manhattanDistance(to)) * UsualCost, next.distance(to), next});
        }
    }
    return std::nullopt;
}

} // namespace velmo
