#pragma once

#include "engine/core/event.h"
#include "engine/world/thing.h"

#include <QString>

#include <map>

namespace velmo {

class Session;

/// What the server gives every offer; only both halves together name it.
struct MarketOfferId {
    quint32 timestamp = 0;
    quint16 counter = 0;

    bool operator==(const MarketOfferId&) const = default;
};

/// One offer of the market. `type` and `state` keep the numbers the server sent.
struct MarketOffer {
    static constexpr int Buy = 0;
    static constexpr int Sell = 1;
    /// Request ids that are not an item's.
    static constexpr int MyHistory = 1;
    static constexpr int MyOffers = 2;

    MarketOfferId id;
    int type = Buy;
    ItemPtr item;
    int amount = 0;
    /// Of one piece, in gold.
    qint64 price = 0;
    /// Empty for the player's own offers and history.
    QString player;
    int state = 0;
    /// The request id of the reply that carried it: `MyOffers`, `MyHistory` or the browsed trade id.
    int var = 0;

    bool isNull() const { return id == MarketOfferId{}; }
    bool isEqual(MarketOfferId other) const { return id == other; }
    bool isLessThan(MarketOfferId other) const { return id.timestamp <= other.timestamp && id.counter < other.counter; }
    qint64 totalPrice() const { return price * amount; }
};

/// One day of trades on one side of the market.
struct OfferStatistic {
    static constexpr qint64 SecondsPerDay = 86'400;

    /// The start of the day, in seconds.
    qint64 time = 0;
    /// `MarketOffer::Buy` for purchases, `MarketOffer::Sell` for sales; -1 is none.
    int type = -1;
    qint64 transactions = 0;
    qint64 totalPrice = 0;
    qint64 highestPrice = 0;
    qint64 lowestPrice = 0;

    /// Rounds the time down to the start of its day.
    static OfferStatistic make(qint64 timestamp, int type, qint64 transactions, qint64 totalPrice, qint64 highestPrice,
                               qint64 lowestPrice);

    bool isNull() const { return time == 0 || type < 0; }
};

struct MarketEntry {
    /// Pieces by item id.
    std::map<int, int> depotItems;
    int openOffers = 0;
    qint64 balance = 0;
    /// -1: the message carries none.
    int vocation = -1;
};

struct MarketDetail {
    int itemId = 0;
    /// The kinds that have a text, in order.
    std::vector<std::pair<int, QString>> descriptions;
    std::vector<OfferStatistic> purchases;
    std::vector<OfferStatistic> sales;
};

/// The item market. A request is dropped while offline.
class Market {
public:
    explicit Market(Session& session);

    void leave();
    /// An item's trade id, or `MarketOffer::MyOffers`.
    void browse(int requestId);
    void browseOwnOffers() { browse(MarketOffer::MyOffers); }
    void createOffer(int type, int tradeId, int amount, qint64 price, bool anonymous);
    void cancelOffer(MarketOfferId id);
    void acceptOffer(MarketOfferId id, int amount);

    Event<MarketEntry> entered;
    Event<> left;
    Event<MarketDetail> detailed;
    /// The request id (a trade id, `MyOffers` or `MyHistory`) and the offers, the buy offers first.
    Event<int, std::vector<MarketOffer>> browsed;

private:
    /// Logs instead when the protocol has no market.
    bool supported(const char* sender) const;

    Session& m_session;
};

} // namespace velmo
