#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

/// The pieces of one item that the player keeps in the depot.
struct DepotItem {
    quint16 itemId = 0;
    quint16 count = 0;
};

/// One day of trades on one side of the market.
struct TradeFigures {
    quint32 transactions = 0;
    quint32 totalPrice = 0;
    quint32 highestPrice = 0;
    quint32 lowestPrice = 0;
};

/// One offer of a browse reply, whatever the reply carried of it.
struct MarketOfferEntry {
    quint32 timestamp = 0;
    quint16 counter = 0;
    quint16 itemId = 0;
    quint16 amount = 0;
    /// Of one piece, in gold.
    quint32 price = 0;
    quint8 state = 0;
    /// Empty for the player's own offers and history.
    QString player;
};

/// Request ids of a browse that are not an item's trade id.
inline constexpr quint16 MarketMyHistory = 1;
inline constexpr quint16 MarketMyOffers = 2;

/// An offer of a browsed item: its item is the request id, and it is active.
struct ItemOfferEntry {
    quint32 timestamp = 0;
    quint16 counter = 0;
    quint16 amount = 0;
    quint32 price = 0;
    ShortText player;
};

/// One of the player's open offers: it names its item, and has no player.
struct OwnOfferEntry {
    quint32 timestamp = 0;
    quint16 counter = 0;
    quint16 itemId = 0;
    quint16 amount = 0;
    quint32 price = 0;
};

/// One of the player's past offers: it names its item and its state, and has no player.
struct HistoryOfferEntry {
    quint32 timestamp = 0;
    quint16 counter = 0;
    quint16 itemId = 0;
    quint16 amount = 0;
    quint32 price = 0;
    quint8 state = 0;
};

template<typename Entry>
struct OfferSides {
    std::vector<Entry> buy;
    std::vector<Entry> sell;
};

/// The kinds of description that a detail carries, 1 to 26, in order.
inline constexpr size_t MarketDescriptionKinds = 26;

namespace server {

struct MarketEnter {
    static constexpr Code code = 170;
    quint64 balance = 0;
    quint8 openOffers = 0;
    CountedList<quint16, DepotItem> depot;
};

struct MarketLeave {
    static constexpr Code code = 171;
};

struct MarketDetail {
    static constexpr Code code = 172;
    quint16 itemId = 0;
    /// Empty where the item has no text of that kind: its slot is then a length of 0.
    std::array<ShortText, MarketDescriptionKinds> descriptions;
    CountedList<quint8, TradeFigures> purchases;
    CountedList<quint8, TradeFigures> sales;
};

/// The offers of an item, or the player's own or past ones. What an entry carries depends on the request id, so
/// only the sides of that kind travel.
struct MarketBrowse {
    static constexpr Code code = 173;
    /// The browsed item's trade id, `MarketMyHistory` or `MarketMyOffers`.
    quint16 requestId = 0;
    OfferSides<ItemOfferEntry> itemOffers;
    OfferSides<OwnOfferEntry> ownOffers;
    OfferSides<HistoryOfferEntry> history;

    template<typename Self, typename Visit>
    static void visitFields(Self& self, Visit&& visit)
    {
        visit(self.requestId);
        if (self.requestId == MarketMyOffers)
            visit(self.ownOffers);
        else if (self.requestId == MarketMyHistory)
            visit(self.history);
        else
            visit(self.itemOffers);
    }

    /// The reply to a request, from whole entries; what its kind does not carry is left out.
    static MarketBrowse reply(quint16 requestId, const std::vector<MarketOfferEntry>& buy,
                              const std::vector<MarketOfferEntry>& sell);
    /// One side (0 buy, 1 sell) as whole entries: an item offer takes the request id as its item.
    std::vector<MarketOfferEntry> offers(int side) const;
};

} // namespace server

namespace client {

struct MarketLeave {
    static constexpr Code code = 170;
};

struct MarketBrowse {
    static constexpr Code code = 171;
    quint16 requestId = 0;
};

struct MarketCreate {
    static constexpr Code code = 172;
    /// 0 buys, 1 sells.
    quint8 kind = 0;
    quint16 tradeId = 0;
    quint16 amount = 0;
    quint32 price = 0;
    bool anonymous = false;
};

struct MarketCancel {
    static constexpr Code code = 173;
    quint32 timestamp = 0;
    quint16 counter = 0;
};

struct MarketAccept {
    static constexpr Code code = 174;
    quint32 timestamp = 0;
    quint16 counter = 0;
    quint16 amount = 0;
};

} // namespace client

} // namespace velmo::protocol
