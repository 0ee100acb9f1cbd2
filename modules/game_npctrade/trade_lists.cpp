/*
 * Builds the buy and sell lists of an NPC trade and works out prices, purchase limits and sale
 * requests. open() replaces the lists and setGoods() the money and held counts, so neither depends
 * on the other having run. The free functions keep no state and get what they need as arguments.
 */
#include "game_npctrade/trade_lists.h"

#include "engine/core/format.h"
#include "engine/core/text.h"

#include <algorithm>
#include <cmath>

namespace velmo::npctrade {
namespace {

constexpr qint64 BackpackPrice = 20;
constexpr int BackpackSlots = 20;
/// With capacity ignored, the capacity still limits a purchase to this.
constexpr int IgnoredCapacityLimit = 65535;

} // namespace

void TradeLists::open(const std::vector<NpcOffer>& offers)
{
    buying.clear();
    selling.clear();
    for (const NpcOffer& offer : offers) {
        // Offers give the weight in hundredths of an ounce: 1250 becomes 12.5.
        const double weight = double(offer.weight) / 100;
        if (offer.buyPrice > 0)
            buying.push_back({offer.item, offer.name, weight, offer.buyPrice});
        if (offer.sellPrice > 0)
            selling.push_back({offer.item, offer.name, weight, offer.sellPrice});
    }
}

void TradeLists::setGoods(const NpcGoods& goods)
{
    money = goods.money;
    held.clear();
    // Several entries with one id add up, so 60 and 40 give 100, and the sum stops at MaxNumber.
    for (const NpcGoods::Held& item : goods.items)
        held[item.itemId] = std::min(MaxNumber, held[item.itemId] + item.count);
}

std::vector<TradeEntry> TradeLists::sellingEachItem() const
{
    std::vector<TradeEntry> once;
    for (const TradeEntry& entry : selling) {
        // Entries without an item share id 0, so just the first of them stays.
        if (std::ranges::none_of(once, [&entry](const TradeEntry& kept) { return kept.itemId() == entry.itemId(); }))
            once.push_back(entry);
    }
    return once;
}

qint64 TradeLists::heldCount(int itemId) const
{
    const auto found = held.find(itemId);
    return found == held.end() ? 0 : found->second;
}

qint64 buyingPrice(const TradeEntry& entry, int amount, bool withBackpacks)
{
    qint64 price = timesNumber(entry.price, amount);
    if (withBackpacks) {
        const bool stackable = entry.item && entry.item->has(ThingAttr::Stackable);
        // Adding 19 before the division rounds up: 21 pieces give 40 / 20 = 2 backpacks. An entry
        // without an item counts as not stackable.
        price += BackpackPrice * (stackable ? 1 : (amount + BackpackSlots - 1) / BackpackSlots);
    }
    return price;
}

int mostToBuy(const TradeEntry& entry, int largest, qint64 money, double freeCapacity, bool ignoreCapacity)
{
    qint64 most = largest;
    if (entry.price > 0)
        most = std::min(most, money / entry.price);
    if (ignoreCapacity)
        most = std::min<qint64>(most, IgnoredCapacityLimit);
    else if (entry.weight > 0)
        most = std::min<qint64>(most, qint64(std::floor(std::max(freeCapacity, 0.0) / entry.weight)));
    return int(std::max<qint64>(most, 0));
}

std::vector<int> batches(qint64 quantity, int batch)
{
    // batch must be at least 1, since it divides. Cutting the count first keeps a huge claim from
    // asking for a huge vector.
    quantity = std::clamp<qint64>(quantity, 0, qint64(MostBatches) * batch);
    // The parentheses matter: braces would mean a list of two elements.
    std::vector<int> requests(size_t(quantity / batch), batch);
    if (const int rest = int(quantity % batch); rest > 0)
        requests.push_back(rest);
    return requests;
}

QString currencyText(qint64 amount, const QString& currency, bool decimal)
{
    if (decimal)
        return QString::number(double(amount) / 100, 'f', 2) + " " + currency;
    return QString::number(amount) + " " + currency;
}

QString weightText(double ounces)
{
    return QString::number(ounces, 'f', 2) + " oz";
}

} // namespace velmo::npctrade
