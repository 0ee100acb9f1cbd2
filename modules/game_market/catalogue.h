#pragma once

#include "gamelib/market_tables.h"

#include <QString>

#include <functional>

namespace velmo {
class Things;
}

namespace velmo::market {

/// One tradable item type.
struct MarketItem {
    /// What browse requests, offers and the depot name it by.
    int tradeId = 0;
    /// The item that the list shows in its place.
    int displayId = 0;
    int category = 0;
    int requiredLevel = 0;
    int vocationMask = 0;
    QString name;
    bool stackable = false;
};

/// What the browse panel asks of an item.
struct ItemFilter {
    int category = 0;
    QString search;
    bool vocation = false;
    bool level = false;
    bool depot = false;
    bool searchAll = true;
    int playerLevel = 0;
    int playerVocation = 0;
    std::function<int(int tradeId)> depotCount = [](int) { return 0; };
};

/// Every item type with market data, by category 0 to 8, once per trade id.
class Catalogue {
public:
    static constexpr int Categories = int(MarketCategory::Last) + 1;

    static Catalogue build(const Things& things);
    static Catalogue of(std::vector<MarketItem> items);

    /// The items that pass, in catalogue order; a long enough search with "search all" looks in every category.
    std::vector<MarketItem> list(const ItemFilter& filter) const;
    const MarketItem* find(int tradeId) const;
    bool isEmpty() const;

private:
    std::array<std::vector<MarketItem>, Categories> m_items;
};

bool passes(const MarketItem& item, const ItemFilter& filter, int category);

} // namespace velmo::market
