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

/// The kinds of description that a detail carries, 1 to 26, in order.
inline constexpr size_t MarketDescriptionKinds = 26;

namespace server {

struct MarketEnter {
    static constexpr Code code = 170;
    quint64 balance = 0;
    quint8 openOffers = 0;
    std::vector<DepotItem> depot;
};

struct MarketLeave {
    static constexpr Code code = 171;
};

struct MarketDetail {
    static constexpr Code code = 172;
    quint16 itemId = 0;
    /// Empty where the item has no text of that kind.
    std::array<QString, MarketDescriptionKinds> descriptions;
    std::vector<TradeFigures> purchases;
    std::vector<TradeFigures> sales;
};

struct MarketBrowse {
    static constexpr Code code = 173;
    /// The browsed item's trade id, or 1 for the history and 2 for the player's own offers.
    quint16 requestId = 0;
    std::vector<MarketOfferEntry> buyOffers;
    std::vector<MarketOfferEntry> sellOffers;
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
