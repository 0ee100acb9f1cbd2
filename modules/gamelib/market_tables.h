#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

/// The vocabulary of the item market.
namespace velmo {

inline constexpr int MarketMaxAmount = 2000;
inline constexpr int MarketMaxAmountStackable = 64000;
inline constexpr int MarketMaxPrice = 999'999'999;
inline constexpr int MarketMaxOffers = 100;

enum class MarketAction : quint8 { Buy, Sell };
/// It shares its field with item ids.
enum class MarketRequest : quint16 { MyHistory = 1, MyOffers, BrowseItem, OldMyOffers = 0xfffe, OldMyHistory };
enum class MarketOfferState : quint8 { Active, Cancelled, Expired, Accepted, AcceptedEx = 255 };
enum class MarketFilters { Vocation = 1, Level, Depot, SearchAll, First = Vocation, Last = Depot };
enum class MarketItemDescription { First = 1, Last = 26 };

/// The market lists only `First` to `Last`, under this game's own names.
enum class MarketCategory : quint8 {
    All,
    Armors,
    Amulets,
    Boots,
    Containers,
    Decoration,
    Food,
    HelmetsHats,
    Legs,
    Others,
    Potions,
    Rings,
    Runes,
    Shields,
    Tools,
    Valuables,
    Ammunition,
    Axes,
    Clubs,
    DistanceWeapons,
    Swords,
    WandsRods,
    PremiumScrolls,
    Coins,
    CreatureProducts,
    Quivers,
    SoulCores,
    FistWeapons,
    MetaWeapons = 255,
    First = All,
    Last = Legs,
};

/// The slot filter that lets every slot through.
inline constexpr int MarketAnySlot = 255;

const std::map<MarketOfferState, QString>& MarketOfferStateString();
/// The slot filters that apply to each category of weapons.
const std::map<MarketCategory, std::vector<int>>& MarketCategoryWeapons();

std::optional<QString> getMarketCategoryName(MarketCategory id);
std::optional<MarketCategory> getMarketCategoryId(const QString& name);
std::optional<QString> getMarketDescriptionName(int id);
std::optional<QString> getMarketSlotFilterName(int slot);
std::optional<int> getMarketSlotFilterId(const QString& name);

} // namespace velmo
