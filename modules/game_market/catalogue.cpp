/*
 * Sorts the client's marketable item types into one list per category and answers searches over
 * them. `build` gathers the raw entries, `of` decides which get in, and `list` walks the
 * categories in order while `passes` judges each item. `find` returns a pointer into those lists,
 * so it holds only as long as the catalogue is neither destroyed nor replaced.
 */
#include "game_market/catalogue.h"

#include "engine/world/things.h"

namespace velmo::market {

Catalogue Catalogue::build(const Things& things)
{
    std::vector<MarketItem> items;
    for (const ThingType* type : things.types(ThingCategory::Item)) {
        if (!type->has(ThingAttr::Market))
            continue;
        const MarketData& data = type->market;
        items.push_back({.tradeId = data.tradeAs,
                         .displayId = data.showAs,
                         .category = data.category,
                         .requiredLevel = data.requiredLevel,
                         .vocationMask = data.restrictVocation,
                         .name = type->name,
                         .stackable = type->has(ThingAttr::Stackable)});
    }
    return of(std::move(items));
}

Catalogue Catalogue::of(std::vector<MarketItem> items)
{
    Catalogue catalogue;
    for (MarketItem& item : items) {
        // The lookup runs on what was added so far, so the first entry of a trade id wins, even
        // over one in another category. The category bounds protect the array index below.
        if (item.tradeId <= 0 || item.name.isEmpty() || catalogue.find(item.tradeId) || item.category < 0
            || item.category >= Categories)
            continue;
        catalogue.m_items[item.category].push_back(std::move(item));
    }
    return catalogue;
}

const MarketItem* Catalogue::find(int tradeId) const
{
    for (const auto& category : m_items) {
        if (const auto found = std::ranges::find(category, tradeId, &MarketItem::tradeId); found != category.end())
            return &*found;
    }
    return nullptr;
}

bool Catalogue::isEmpty() const
{
    return std::ranges::all_of(m_items, &std::vector<MarketItem>::empty);
}

std::vector<MarketItem> Catalogue::list(const ItemFilter& filter) const
{
    // Category 0 lifts the restriction: with "search all" on in category 5, "axe" looks
    // everywhere, while "ax" stays in 5.
    const int category = filter.search.size() > 2 && filter.searchAll ? 0 : filter.category;
    std::vector<MarketItem> shown;
    for (int each = 0; each < Categories; ++each) {
        if (category != 0 && each != category)
            continue;
        for (const MarketItem& item : m_items[each]) {
            if (passes(item, filter, category))
                shown.push_back(item);
        }
    }
    return shown;
}

bool passes(const MarketItem& item, const ItemFilter& filter, int category)
{
    if (category != 0 && item.category != category)
        return false;
    if (filter.level && item.requiredLevel > 0 && filter.playerLevel < item.requiredLevel)
        return false;
    // A vocation v stands for the bit 2^(v-1); no vocation matches no restricted item.
    if (filter.vocation && item.vocationMask != 0) {
        const int v = filter.playerVocation;
        // The range keeps the shift at 30 or less, within a signed int. Vocation 3 tests 4, which
        // mask 6 contains.
        if (v < 1 || v > 31 || (item.vocationMask & (1 << (v - 1))) == 0)
            return false;
    }
    if (filter.depot && filter.depotCount(item.tradeId) <= 0)
        return false;
    return filter.search.isEmpty() || item.name.contains(filter.search, Qt::CaseInsensitive);
}

} // namespace velmo::market
