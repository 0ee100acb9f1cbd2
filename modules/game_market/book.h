#pragma once

#include "engine/world/market.h"

#include <QDateTime>
#include <QStringList>

namespace velmo::market {

/// An offer as the window keeps it.
struct CachedOffer {
    MarketOffer offer;
    /// Its price lies a quarter or more on the wrong side of the item's average.
    bool warn = false;
};

bool isWarned(const MarketOffer& offer, qint64 averagePrice);

/// The offers of one reply after another, one per kind and id.
class OfferBook {
public:
    void clear() { m_offers = {}; }
    /// Replaces the cached offer of the same kind and id, or adds it.
    void merge(const MarketOffer& offer, qint64 averagePrice);
    const std::vector<CachedOffer>& offers(int kind) const { return m_offers[kind == MarketOffer::Sell]; }
    const CachedOffer* find(int kind, MarketOfferId id) const;

private:
    std::array<std::vector<CachedOffer>, 2> m_offers;
};

/// The column a table is sorted by, and which way.
struct SortOrder {
    int column = 0;
    bool descending = false;

    /// A second click on the same header turns it round.
    SortOrder clicked(int header) const { return {header, header == column ? !descending : false}; }
};

/// Which columns a table has.
enum class TableKind { Item, Own };

/// Stable, so that equal rows keep the order they came in. `name` gives the item's name for the own tables.
void sortOffers(std::vector<CachedOffer>& offers, TableKind kind, SortOrder order,
                const std::function<QString(const MarketOffer&)>& name);
/// The row's texts, in the table's column order.
QStringList cellsOf(const CachedOffer& row, TableKind kind, const QString& itemName, const QDateTime& when);

/// The C locale's "%c" with every blank doubled, so that the columns of dates line up.
QString dateText(const QDateTime& when);

/// One side's figures summed up for its table.
struct TradeSummary {
    qint64 transactions = 0;
    qint64 highestPrice = 0;
    /// Rounded down.
    qint64 averagePrice = 0;
    qint64 lowestPrice = 0;
};

/// Nothing when there are no entries.
std::optional<TradeSummary> summarize(const std::vector<OfferStatistic>& days);
/// The sales' average, rounded half up, once there are 5 days and 10 trades; else 0.
qint64 averagePriceOf(const std::vector<OfferStatistic>& sales);

/// A hundredth of the total, rounded up, within 20 to 1000.
qint64 feeFor(qint64 piecePrice, qint64 amount);
/// How the balance line looks at an offer of that piece price; empty for Buy disabled (red).
QString balanceColor(qint64 piecePrice, qint64 balance);
inline constexpr auto NeutralBalance = "#bbbbbb";
inline constexpr auto ShortBalance = "#b22222";

/// The most pieces that the amount window offers for an offer.
int acceptLimit(const MarketOffer& offer, bool stackable, int depotCount, qint64 balance);

/// An offer being composed, and what it is checked against.
struct OfferDraft {
    int kind = MarketOffer::Buy;
    qint64 piecePrice = 1;
    qint64 amount = 1;
    qint64 fee = 20;
    qint64 balance = 0;
    int depotCount = 0;
    qint64 lowestPrice = 1;
    qint64 highestPrice = 0;
    qint64 fewestPieces = 1;
    qint64 mostPieces = 0;
    int openOffers = 0;
    /// Since the last create request of either kind; -1 when there was none.
    qint64 sinceLastCreateMs = -1;
};

/// The texts of every check that fails, in order; empty when the offer may go.
QStringList offerProblems(const OfferDraft& draft);
/// Seconds between two create requests.
int createWait(int kind);

} // namespace velmo::market
