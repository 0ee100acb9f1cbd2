/*
 * Works out what a tile's stack means for the player's actions, for walking and for routes. Items
 * lie from the ground up, so the first is the candidate for ground and a search from the back
 * finds the topmost match. The choice for an action falls through a chain, from a creature or a
 * special item to a loose item, a fixture and at last the first item. Nothing is cached; each call
 * reads the current items and creatures.
 */
#include "engine/world/tile.h"

#include "engine/world/creature.h"

#include <algorithm>

namespace velmo {
namespace {

/// A pile never lifts what lies on it out of its own tile.
constexpr int MaxElevation = 24;

bool isFloor(const Item& item)
{
    return item.has(ThingAttr::Ground) || item.has(ThingAttr::GroundBorder) || item.has(ThingAttr::Splash);
}

/// What lies on the floor, as opposed to the floor, the walls and what hangs over the tile.
bool isLoose(const Item& item)
{
    return !isFloor(item) && !item.has(ThingAttr::OnBottom) && !item.has(ThingAttr::OnTop);
}

auto having(ThingAttr attribute)
{
    return [attribute](const Item& item) { return item.has(attribute); };
}

template<typename Predicate>
ItemPtr topmost(const Tile& tile, Predicate predicate)
{
    const auto found =
        std::find_if(tile.items.rbegin(), tile.items.rend(), [&](const ItemPtr& item) { return predicate(*item); });
    return found == tile.items.rend() ? nullptr : *found;
}

/// The topmost loose item, else the topmost fixture, else the ground.
ThingPtr mainItem(const Tile& tile)
{
    if (ItemPtr loose = topmost(tile, isLoose))
        return loose;
    // Loose items are ruled out by now, so this finds only an item marked `OnBottom` or `OnTop`.
    if (ItemPtr fixture = topmost(tile, std::not_fn(isFloor)))
        return fixture;
    return tile.items.empty() ? nullptr : tile.items.front();
}

} // namespace

ItemPtr Tile::ground() const
{
    // Only the first item counts: a ground item higher up is not found.
    return !items.empty() && items.front()->has(ThingAttr::Ground) ? items.front() : nullptr;
}

ThingPtr Tile::topLookThing() const
{
    const CreaturePtr creature = topCreature();
    return creature ? creature : mainItem(*this);
}

ThingPtr Tile::topUseThing() const
{
    const ItemPtr forced = topmost(*this, having(ThingAttr::ForceUse));
    return forced ? forced : mainItem(*this);
}

ThingPtr Tile::topMoveThing() const
{
    // A movable item goes before a creature here; the fallback may still give something that
    // cannot be moved.
    if (ItemPtr item =
            topmost(*this, [](const Item& item) { return isLoose(item) && !item.has(ThingAttr::NotMoveable); }))
        return item;
    return topLookThing();
}

ThingPtr Tile::topMultiUseThing() const
{
    const CreaturePtr creature = topCreature();
    return creature ? creature : topUseThing();
}

CreaturePtr Tile::topCreature() const
{
    // Whoever shares the player's tile would otherwise be out of reach.
    const auto other = std::find_if(creatures.rbegin(), creatures.rend(),
                                    [](const CreaturePtr& creature) { return !creature->isLocalPlayer(); });
    // The last to arrive wins; the local player is the answer only when nobody else is there.
    if (other != creatures.rend())
        return *other;
    return creatures.empty() ? nullptr : creatures.back();
}

bool Tile::isWalkable(bool ignoreCreatures) const
{
    // A tile without ground is closed, whatever else lies on it.
    if (!ground() || topmost(*this, having(ThingAttr::NotWalkable)))
        return false;
    return ignoreCreatures || std::ranges::all_of(creatures, [](const CreaturePtr& creature) {
               return creature->passable || creature->isLocalPlayer();
           });
}

bool Tile::isPathable() const
{
    // Says nothing about `NotWalkable`, so a route must ask `isWalkable` as well.
    return !topmost(*this, having(ThingAttr::NotPathable)) && !changesFloor();
}

bool Tile::changesFloor() const
{
    return topmost(*this, having(ThingAttr::FloorChange)) != nullptr;
}

bool Tile::isOpaque() const
{
    const ItemPtr item = ground();
    return item && item->has(ThingAttr::FullGround) && !item->has(ThingAttr::Translucent);
}

int Tile::elevation() const
{
    int sum = 0;
    for (const ItemPtr& item : items)
        sum += item->type().elevation;
    // Four items of 8 would add up to 32 and count as 24.
    return std::min(sum, MaxElevation);
}

int Tile::groundCost() const
{
    const ItemPtr item = ground();
    // Without ground, the default of a plain `ThingType` applies, so callers get a cost either
    // way.
    return item ? item->type().groundCost : ThingType().groundCost;
}

} // namespace velmo
