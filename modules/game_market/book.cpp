/*
 * Holds the market's calculations and checks, with the offers cached on a buy and a sell side.
 * Trade statistics give an average price, which merge() uses to mark offers whose price is far
 * off; sorting and cell texts then prepare the rows for display. The remaining functions work out
 * fees, limits and the reasons why a new offer cannot be created. Apart from OfferBook, they work
 * only on what they are passed.
 */
#include "game_market/book.h"

#include "engine/core/format.h"
#include "gamelib/formatting.h"
#include "gamelib/market_tables.h"

#include <QLocale>

namespace velmo::market {

bool isWarned(const MarketOffer& offer, qint64 averagePrice)
{
    // An average of 0 means that there is too little data to judge by, so nothing is marked.
    if (averagePrice <= 0)
        return false;
    // The quarter is rounded down. For an average of 103 it is 25: buy offers are marked at 78 or
    // less, sell offers at 128 or more.
    const qint64 quarter = averagePrice / 4;
    return offer.type == MarketOffer::Buy ? offer.price <= averagePrice - quarter
                                          : offer.price >= averagePrice + quarter;
}

void OfferBook::merge(const MarketOffer& offer, qint64 averagePrice)
{
    // The comparison serves as the index: 0 for buy offers, 1 for sell offers.
    auto& side = m_offers[offer.type == MarketOffer::Sell];
    const CachedOffer cached{offer, isWarned(offer, averagePrice)};
    bool replaced = false;
    for (CachedOffer& each : side) {
        if (each.offer.isEqual(offer.id)) {
            // Replaced in place, so an updated offer keeps its position and its mark follows the
            // average passed now.
            each = cached;
            replaced = true;
        }
    }
    if (!replaced)
        side.push_back(cached);
}

const CachedOffer* OfferBook::find(int kind, MarketOfferId id) const
{
    const auto& side = offers(kind);
    const auto found = std::ranges::find_if(side, [id](const CachedOffer& each) { return each.offer.isEqual(id); });
    // Points into the stored side, so it must not be kept across a merge.
    return found == side.end() ? nullptr : &*found;
}

void sortOffers(std::vector<CachedOffer>& offers, TableKind kind, SortOrder order,
                const std::function<QString(const MarketOffer&)>& name)
{
    // Item tables: player, amount, total, piece price, date. Own tables: item, total, piece price, amount, date.
    static constexpr int ItemColumns[] = {0, 1, 2, 3, 4};
    // Turns a visible column into a field number of the switch below: in an own table column 1 is
    // the total, field 2, and column 3 the amount, field 1.
    static constexpr int OwnColumns[] = {0, 2, 3, 1, 4};
    // Keeps a column outside 0 to 4 from reading past the arrays.
    const int column = std::clamp(order.column, 0, 4);
    const int field = (kind == TableKind::Item ? ItemColumns : OwnColumns)[column];
    const auto compare = [&](const CachedOffer& a, const CachedOffer& b) {
        const MarketOffer& x = a.offer;
        const MarketOffer& y = b.offer;
        switch (field) {
        case 0: {
            const QString first = kind == TableKind::Item ? x.player : name(x);
            const QString second = kind == TableKind::Item ? y.player : name(y);
            return first.compare(second, Qt::CaseInsensitive);
        }
        case 1:
            return x.amount < y.amount ? -1 : x.amount > y.amount;
        case 2:
            return x.totalPrice() < y.totalPrice() ? -1 : x.totalPrice() > y.totalPrice();
        case 3:
            return x.price < y.price ? -1 : x.price > y.price;
        default:
            return x.id.timestamp < y.id.timestamp ? -1 : int(x.id.timestamp > y.id.timestamp);
        }
    };
    // Descending order reverses the test rather than the sorted list, so equal offers keep their
    // earlier order in both directions.
    std::ranges::stable_sort(offers, [&](const CachedOffer& a, const CachedOffer& b) {
        return order.descending ? compare(a, b) > 0 : compare(a, b) < 0;
    });
}

QStringList cellsOf(const CachedOffer& row, TableKind kind, const QString& itemName, const QDateTime& when)
{
    const MarketOffer& offer = row.offer;
    const QString amount = amountText(offer.amount);
    const QString total = amountText(offer.totalPrice());
    const QString price = amountText(offer.price);
    // The order of the cells must match the column tables in sortOffers(), or a header would sort
    // by another column's values.
    if (kind == TableKind::Item)
        return {offer.player, amount, total, price, dateText(when)};
    return {itemName, total, price, amount, dateText(when)};
}

QString dateText(const QDateTime& when)
{
    // The C locale gives English day and month names whatever the system language.
    const QLocale c = QLocale::c();
    // A one-digit day is padded to two places. The last step doubles each blank, so the two blanks
    // before such a day become four.
    const QString day = QString::number(when.date().day()).rightJustified(2, u' ');
    const QString text = c.toString(when, "ddd MMM ") + day + c.toString(when, " HH:mm:ss yyyy");
    return QString(text).replace(u' ', "  ");
}

std::optional<TradeSummary> summarize(const std::vector<OfferStatistic>& days)
{
    // Only an empty list has no summary; a list of null days gives one filled with zeros.
    if (days.empty())
        return std::nullopt;
    TradeSummary summary;
    qint64 total = 0;
    constexpr qint64 NoLowest = 0xffffffff;
    for (const OfferStatistic& day : days) {
        if (day.isNull())
            continue;
        summary.transactions += day.transactions;
        total += day.totalPrice;
        summary.highestPrice = std::max(summary.highestPrice, day.highestPrice);
        // A lowest price of 0 in the summary means none found yet, so the first real one is taken.
        // Days carrying the NoLowest mark still count towards the other figures.
        if (day.lowestPrice != NoLowest && (summary.lowestPrice == 0 || day.lowestPrice < summary.lowestPrice))
            summary.lowestPrice = day.lowestPrice;
    }
    summary.averagePrice = summary.transactions > 0 ? total / summary.transactions : 0;
    return summary;
}

qint64 averagePriceOf(const std::vector<OfferStatistic>& sales)
{
    qint64 days = 0;
    qint64 transactions = 0;
    qint64 total = 0;
    for (const OfferStatistic& day : sales) {
        if (day.isNull())
            continue;
        ++days;
        transactions += day.transactions;
        total += day.totalPrice;
    }
    // Days without data do not count towards the five. The 0 returned here switches off the
    // marking in isWarned().
    if (days < 5 || transactions < 10)
        return 0;
    // Rounds to the nearest whole number, halves upwards: a total of 25 over 10 transactions gives
    // 60 / 20 = 3, a total of 24 gives 58 / 20 = 2.
    return (2 * total + transactions) / (2 * transactions);
}

qint64 feeFor(qint64 piecePrice, qint64 amount)
{
    const qint64 total = std::max<qint64>(0, piecePrice) * std::max<qint64>(0, amount);
    // One percent, rounded up and kept between 20 and 1000. A total of 12345 costs 124, one of 500
    // costs the minimum of 20, and from 99901 on the fee stays at 1000.
    return std::clamp<qint64>((total + 99) / 100, 20, 1000);
}

QString balanceColor(qint64 piecePrice, qint64 balance)
{
    if (piecePrice > balance)
        return ShortBalance;
    // p / (b / 2) * 100 against 40 and 70, in whole numbers; a balance of 0 has no share to measure.
    if (balance > 0 && 5 * piecePrice <= balance)
        return "#008b00";
    if (balance > 0 && 20 * piecePrice <= 7 * balance)
        return "#eec900";
    return "#ee9a00";
}

int acceptLimit(const MarketOffer& offer, bool stackable, int depotCount, qint64 balance)
{
    qint64 most = offer.amount;
    // Accepting a buy offer hands over items, so the depot sets the limit; accepting a sell offer
    // costs gold. With a balance of 1000 and a price of 300, at most 3 pieces can be bought.
    if (offer.type == MarketOffer::Buy)
        most = std::min<qint64>(most, depotCount);
    else if (offer.price > 0)
        most = std::min(most, balance / offer.price);
    // Capped before the conversion, so a large 64-bit amount is not cut down to a wrong int.
    return int(std::min<qint64>(most, stackable ? MarketMaxAmountStackable : MarketMaxAmount));
}

int createWait(int kind)
{
    return kind == MarketOffer::Sell ? 10 : 20;
}

QStringList offerProblems(const OfferDraft& draft)
{
    // Problems are collected rather than stopping at the first, so the player sees them together.
    QStringList problems;
    const qint64 total = draft.piecePrice * draft.amount;
    // A buy offer needs the whole total and the fee up front, a sell offer only the fee.
    const qint64 owed = draft.kind == MarketOffer::Buy ? total + draft.fee : draft.fee;
    if (draft.balance < owed)
        problems << "Not enough balance to create this offer.";
    if (draft.kind == MarketOffer::Sell && draft.depotCount < draft.amount)
        problems << "Not enough items in your depot to create this offer.";
    if (draft.piecePrice > draft.highestPrice)
        problems << "Price is too high.";
    else if (draft.piecePrice < draft.lowestPrice)
        problems << "Price is too low.";
    if (draft.amount > draft.mostPieces)
        problems << "Amount is too high.";
    else if (draft.amount < draft.fewestPieces)
        problems << "Amount is too low.";
    if (total > MarketMaxPrice)
        problems << "Total price is too high.";
    if (draft.openOffers >= MarketMaxOffers)
        problems << "You cannot create more offers.";
    const qint64 waitMs = createWait(draft.kind) * 1000LL;
    // A negative time skips the wait. The seconds left are rounded up: 18500 ms after the last
    // offer, a buy offer has 1500 ms to go and the message says 2.
    if (draft.sinceLastCreateMs >= 0 && draft.sinceLastCreateMs < waitMs)
        problems << format("You must wait %d seconds before creating a new offer.",
                           (waitMs - draft.sinceLastCreateMs + 999) / 1000);
    return problems;
}

} // namespace velmo::market
