/*
 * Keeps the known tiles and creatures and raises events as they change. A creature is listed
 * twice, by id in `m_creatures` and on its tile, and its own position links the two, so adding,
 * moving and removing must keep all three in step.
 */
#include "engine/world/map.h"

#include <algorithm>

namespace velmo {
namespace {

/// Underground, this many floors are seen above and below the camera.
constexpr int CaveFloorRange = 2;

} // namespace

Map::Map(const Things& things, Scheduler& scheduler) : m_things(things), m_scheduler(scheduler) {}

const Tile* Map::tile(Position position) const
{
    const auto found = m_tiles.find(position);
    return found == m_tiles.end() ? nullptr : &found->second;
}

CreaturePtr Map::creature(CreatureId id) const
{
    const auto found = m_creatures.find(id);
    return found == m_creatures.end() ? nullptr : found->second;
}

std::vector<CreaturePtr> Map::spectators(Position center, bool multiFloor) const
{
    std::vector<CreaturePtr> found;
    for (const auto& [id, creature] : m_creatures) {
        // A floor further down has a larger z and is seen shifted by one tile. From a centre on
        // floor 7, a creature at (100, 100, 8) gives 1 and is measured at (101, 101, 7).
        const int below = creature->position.z - center.z;
        const Position seenAt = creature->position.translated(below, below, -below);
        if ((multiFloor || below == 0) && seenAt.isInRange(center, m_awareRange.width() / 2, m_awareRange.height() / 2))
            found.push_back(creature);
    }
    std::ranges::sort(found, {}, &Creature::id);
    return found;
}

FloorRange Map::visibleFloors(Position camera) const
{
    FloorRange floors{FloorHigher, FloorGround};
    if (camera.z > FloorGround)
        floors = {std::max(camera.z - CaveFloorRange, FloorGround + 1),
                  std::min(camera.z + CaveFloorRange, FloorLower)};

    for (int up = 1; camera.z - up >= floors.highest; ++up) {
        // Both what stands straight above the camera and what the slant draws over it hide it.
        if (isCover(camera.translated(0, 0, -up)) || isCover(camera.translated(up, up, -up))) {
            // The nearest floor is tried first. With the camera on 7 and cover on 5, `up` is 2 and
            // the highest visible floor becomes 6.
            floors.highest = camera.z - up + 1;
            break;
        }
    }
    return floors;
}

bool Map::isCover(Position position) const
{
    const Tile* above = tile(position);
    return above
           && std::ranges::any_of(above->items, [](const ItemPtr& item) { return !item->has(ThingAttr::DontHide); });
}

Tile& Map::tileAt(Position position)
{
    Tile& tile = m_tiles[position];
    tile.position = position;
    return tile;
}

void Map::setItems(Position position, std::vector<ItemPtr> items)
{
    Tile& tile = tileAt(position);
    // Clearing comes before setting because an item kept in both lists would otherwise end with no
    // position.
    for (const ItemPtr& item : tile.items)
        item->position = {};
    tile.items = std::move(items);
    for (const ItemPtr& item : tile.items)
        item->position = position;
    tileChanged.raise(position);
}

void Map::forgetTile(Position position)
{
    const auto found = m_tiles.find(position);
    if (found == m_tiles.end())
        return;
    for (const ItemPtr& item : std::exchange(found->second.items, {}))
        item->position = {};
    // A tile with creatures stays, emptied of its items, since they are still listed on it.
    if (found->second.creatures.empty())
        m_tiles.erase(found);
}

void Map::addCreature(const CreaturePtr& creature, Position position)
{
    // Removal empties the position of the creature it removes, which may be this very object, so
    // it comes before the new position is set.
    removeCreature(creature->id());
    creature->position = position;
    creature->step = {};
    m_creatures[creature->id()] = creature;
    tileAt(position).creatures.push_back(creature);

    creatureAppeared.raise(creature);
    for (const auto* mark : {&skullChanged, &shieldChanged, &emblemChanged, &typeChanged, &iconChanged})
        mark->raise(creature);
}

void Map::moveCreature(const CreaturePtr& creature, Position to, Millis start, Millis duration)
{
    const Position from = creature->position;
    // Must run before the position changes, as it finds the old tile by it.
    leaveTile(creature);
    creature->position = to;
    // A move of more than one tile, such as from x 100 to 105, gets no duration, whatever was
    // passed.
    creature->step = {from, start, from.isInRange(to, 1, 1) ? duration : 0ms};
    tileAt(to).creatures.push_back(creature);
    creatureMoved.raise(creature, from);
    changed.raise();
}

void Map::removeCreature(CreatureId id)
{
    // This copy keeps the creature alive past the erase, and its position is emptied only after
    // the event, so handlers can still read where it stood.
    const CreaturePtr gone = creature(id);
    if (!gone)
        return;
    leaveTile(gone);
    m_creatures.erase(id);
    creatureDisappeared.raise(gone);
    gone->position = {};
}

void Map::leaveTile(const CreaturePtr& creature)
{
    if (const auto found = m_tiles.find(creature->position); found != m_tiles.end())
        std::erase(found->second.creatures, creature);
}

void Map::clear()
{
    // Creatures go first: `forgetTile` keeps a tile that has any, and the loop below would then
    // never end.
    while (!m_creatures.empty())
        removeCreature(m_creatures.begin()->first);
    while (!m_tiles.empty())
        forgetTile(m_tiles.begin()->first);
    m_effects.clear();
    m_missiles.clear();
    cleanTexts();
    m_worldLight = {255};
}

} // namespace velmo
