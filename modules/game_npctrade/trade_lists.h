#pragma once

#include "engine/world/npc_trade.h"

#include <map>

namespace velmo::npctrade {

enum class TradeType { Buy = 1, Sell = 2 };

/// One item of a trade list, at the price of that list.
struct TradeEntry {
    ItemPtr item;
    QString name;
    /// In ounces.
    double weight = 0;
    qint64 price = 0;

    int itemId() const { return item ? item->id() : 0; }
};

/// What the NPC sells and buys, and what the player has to pay and to sell with.
struct TradeLists {
    std::vector<TradeEntry> buying;
    std::vector<TradeEntry> selling;
    qint64 money = 0;
    /// The count held of each item id.
    std::map<int, qint64> held;

    /// Every offered item with a price of that kind stands in that list, so an item can stand in both.
    void open(const std::vector<NpcOffer>& offers);
    void setGoods(const NpcGoods& goods);
    const std::vector<TradeEntry>& list(TradeType type) const { return type == TradeType::Buy ? buying : selling; }
    qint64 heldCount(int itemId) const;
    /// The sell list with each item id once, at its first entry: a sale of everything sells an item once, however
    /// often the NPC lists it.
    std::vector<TradeEntry> sellingEachItem() const;
};

/// What `amount` costs: with backpacks, 20 more for a stack, or 20 for each 20 pieces of what does not stack.
qint64 buyingPrice(const TradeEntry& entry, int amount, bool withBackpacks);
/// The most of it that one purchase can take: at most `largest`, within the money and the free capacity, where a
/// price or a weight of 0 sets no limit.
int mostToBuy(const TradeEntry& entry, int largest, qint64 money, double freeCapacity, bool ignoreCapacity);
/// The most requests that one sale of everything makes for an item, whatever count the server claims.
inline constexpr int MostBatches = 100;
/// Requests of `batch` pieces, then one for the rest.
std::vector<int> batches(qint64 quantity, int batch);

/// "12 gold", or with decimals "0.12 gold".
QString currencyText(qint64 amount, const QString& currency, bool decimal);
/// "12.50 oz"
QString weightText(double ounces);

} // namespace velmo::npctrade
