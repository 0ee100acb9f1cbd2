/*
 * Keeps the explored map in step with the live one. Changed tiles and `clean` both go through
 * `record`, which stores a colour and a step cost, and the walker asks that store what an unseen
 * tile costs. Map marks are not stored, only passed on as events.
 */
#include "engine/world/minimap.h"

#include "engine/world/map.h"
#include "engine/world/protocol/map_marks.h"
#include "engine/world/session.h"
#include "engine/world/walker.h"

#include <ranges>

namespace velmo {
namespace {

/// That of the topmost item that has one.
std::optional<QRgb> colorOf(const Tile& tile)
{
    for (const ItemPtr& item : tile.items | std::views::reverse) {
        if (const QRgb color = item->type().minimapColor; qAlpha(color) != 0)
            return color;
    }
    return std::nullopt;
}

} // namespace

Minimap::Minimap(Session& session, Walker& walker) : m_map(session.map()), m_scope(session.scheduler())
{
    m_scope.on(session.map().tileChanged, [this](Position position) {
        // A tile that the map no longer holds is null here; leaving its record alone is what makes
        // it remembered.
        if (const Tile* tile = m_map.tile(position))
            record(*tile);
    });
    m_scope.wrap(walker.unseenTileCost, [this](const auto&, Position position) { return m_explored.cost(position); });
    session.on<protocol::server::AddMapMark>([this](const auto& mark) {
        if (mark.position.isOnMap() && mark.position.z <= FloorLower)
            markAdded.raise(mark.position, mark.icon, mark.description);
    });
    session.on<protocol::server::RemoveMapMark>([this](const auto& mark) { markRemoved.raise(mark.position); });
}

void Minimap::record(const Tile& tile)
{
    const auto color = colorOf(tile);
    const bool open = tile.isWalkable(true) && tile.isPathable();
    // Without a colour nothing is stored, and an older record stays. An empty cost stands for a
    // tile that cannot be crossed.
    if (color && m_explored.record(tile.position, *color, open ? TileCost(tile.groundCost()) : std::nullopt))
        changed.raise();
}

void Minimap::clean()
{
    m_explored.clear();
    for (const auto& [position, tile] : m_map.tiles())
        record(tile);
    // Needed besides the raise in `record`, since the map may hold no tile to record.
    changed.raise();
}

void Minimap::load(const QString& path)
{
    if (m_explored.load(path))
        changed.raise();
}

void Minimap::setBackdrop(Backdrop backdrop)
{
    m_backdrop = std::move(backdrop);
    changed.raise();
}

} // namespace velmo
