/*
 * Holds the market's fixed tables and looks them up in both directions. The three name tables are
 * arrays of pairs, searched from the front by `nameOf` and `idOf`, and the public functions only
 * choose the table. An unknown id or name gives nothing instead of a default, so callers have to
 * check the result.
 */
#include "gamelib/market_tables.h"

#include "engine/world/local_player.h"

namespace velmo {
namespace {

using enum MarketCategory;

// The shown names often differ from the enumerators: `Armors` is shown as "Items" and
// `MetaWeapons` as "Pokemons". Names must stay unique, since `idOf` returns the first row that
// matches and a second one could not be reached by name.
constexpr std::pair<MarketCategory, const char*> MarketCategoryStrings[] = {
    {All, "All"},
    {Armors, "Items"},
    {Amulets, "Backpacks"},
    {Boots, "Evolution"},
    {Containers, "Held Items"},
    {Decoration, "Pokeballs"},
    {Food, "Currencies"},
    {HelmetsHats, "Decoration"},
    {Legs, "Consumables"},
    {Others, "Others"},
    {Potions, "Potions"},
    {Rings, "Rings"},
    {Runes, "Runes"},
    {Shields, "Shields"},
    {Tools, "Tools"},
    {Valuables, "Valuables"},
    {Ammunition, "Ammunition"},
    {Axes, "Axes"},
    {Clubs, "Clubs"},
    {DistanceWeapons, "Distance Weapons"},
    {Swords, "Swords"},
    {WandsRods, "Wands and Rods"},
    {PremiumScrolls, "Premium Scrolls"},
    {Coins, "Coins"},
    {CreatureProducts, "Creature Products"},
    {Quivers, "Quivers"},
    {SoulCores, "Soul Cores"},
    {FistWeapons, "Fist Weapons"},
    {MetaWeapons, "Pokemons"},
};

constexpr std::pair<int, const char*> MarketItemDescriptionStrings[] = {
    {1, "Armor"},           {2, "Attack"},
    {3, "Container"},       {4, "Defense"},
    {5, "Description"},     {6, "Use Time"},
    {7, "Combat"},          {8, "Min Level"},
    {9, "Min Magic Level"}, {10, "Vocation"},
    {11, "Rune"},           {12, "Ability"},
    {13, "Charges"},        {14, "Weapon Type"},
    {15, "Weight"},         {16, "Augment"},
    {17, "Imbuing Slots"},  {18, "Magic Shield"},
    {19, "Cleave"},         {20, "Reflection"},
    {21, "Perfect Show"},   {22, "Upgrade Classification"},
    {23, "Tier"},           {24, "Elemental Bond"},
    {25, "Mantra"},         {26, "Imbuement Effect"},
};

// Read both ways: "One-Handed" gives `InventorySlotLeft`, and that slot gives "One-Handed".
constexpr std::pair<int, const char*> MarketSlotFilters[] = {
    {InventorySlotOther, "Two-Handed"}, {InventorySlotLeft, "One-Handed"}, {MarketAnySlot, "Any"}};

// Taking the array by reference lets the compiler deduce its size, so a new row needs no other
// change. `Id` is deduced from the table and the argument alike, so both must have exactly the
// same type.
template<typename Id, size_t Size>
std::optional<QString> nameOf(const std::pair<Id, const char*> (&table)[Size], Id id)
{
    const auto row = std::ranges::find(table, id, &std::pair<Id, const char*>::first);
    return row != std::end(table) ? std::optional<QString>(row->second) : std::nullopt;
}

// The whole name must match, including case: "Swords" is found and "swords" is not.
template<typename Id, size_t Size>
std::optional<Id> idOf(const std::pair<Id, const char*> (&table)[Size], const QString& name)
{
    const auto row = std::ranges::find_if(table, [&](const auto& row) { return name == row.second; });
    return row != std::end(table) ? std::optional(row->first) : std::nullopt;
}

} // namespace

// Built at the first call and kept until exit, so the reference stays valid for callers.
const std::map<MarketOfferState, QString>& MarketOfferStateString()
{
    using enum MarketOfferState;
    static const std::map<MarketOfferState, QString> names{{Active, "active"},
                                                           {Cancelled, "cancelled"},
                                                           {Expired, "expired"},
                                                           {Accepted, "accepted"},
                                                           {AcceptedEx, "acceptedEx"}};
    return names;
}

// Lists the slot filters that each weapon category offers. `Ammunition` has only the "Any" slot,
// while the others share all three. A category that cannot be filtered by slot has no entry, so
// look it up with `find` or `contains`, as `at` would throw.
const std::map<MarketCategory, std::vector<int>>& MarketCategoryWeapons()
{
    // Must stand before the map, which copies it into six of its entries.
    static const std::vector<int> hands{MarketAnySlot, InventorySlotOther, InventorySlotLeft};
    static const std::map<MarketCategory, std::vector<int>> filters{
        {Ammunition, {MarketAnySlot}}, {Axes, hands},   {Clubs, hands},
        {DistanceWeapons, hands},      {Swords, hands}, {WandsRods, hands},
        {FistWeapons, hands}};
    return filters;
}

std::optional<QString> getMarketCategoryName(MarketCategory id)
{
    return nameOf(MarketCategoryStrings, id);
}

// Takes the shown name, not the enumerator's: "Items" gives `Armors`, and "Armors" gives nothing.
std::optional<MarketCategory> getMarketCategoryId(const QString& name)
{
    return idOf(MarketCategoryStrings, name);
}

// The table covers ids 1 to 26; 0 or 27 gives nothing.
std::optional<QString> getMarketDescriptionName(int id)
{
    return nameOf(MarketItemDescriptionStrings, id);
}

std::optional<QString> getMarketSlotFilterName(int slot)
{
    return nameOf(MarketSlotFilters, slot);
}

// "Any" gives `MarketAnySlot`, a real value, so it differs from the empty result for an unknown
// name.
std::optional<int> getMarketSlotFilterId(const QString& name)
{
    return idOf(MarketSlotFilters, name);
}

} // namespace velmo
