/*
 * Turns whole market offers into the narrower entries that a browse reply carries, and back again.
 * The request id decides the kind in both directions, and it must agree with `visitFields`, which
 * sends only the sides of that kind. What a kind lacks is dropped by `reply` and filled in by
 * `offers`.
 */
#include "engine/world/protocol/market.h"

namespace velmo::protocol::server {
namespace {

/// Each entry made into another kind.
template<typename To, typename From>
std::vector<To> converted(const std::vector<From>& entries, auto make)
{
    std::vector<To> made;
    made.reserve(entries.size());
    for (const From& entry : entries)
        made.push_back(make(entry));
    return made;
}

} // namespace

MarketBrowse MarketBrowse::reply(quint16 requestId, const std::vector<MarketOfferEntry>& buy,
                                 const std::vector<MarketOfferEntry>& sell)
{
    MarketBrowse message{.requestId = requestId};
    if (requestId == MarketMyOffers) {
        // Drops the state and the player.
        const auto own = [](const MarketOfferEntry& e) {
            return OwnOfferEntry{e.timestamp, e.counter, e.itemId, e.amount, e.price};
        };
        message.ownOffers = {converted<OwnOfferEntry>(buy, own), converted<OwnOfferEntry>(sell, own)};
    } else if (requestId == MarketMyHistory) {
        const auto past = [](const MarketOfferEntry& e) {
            return HistoryOfferEntry{e.timestamp, e.counter, e.itemId, e.amount, e.price, e.state};
        };
        message.history = {converted<HistoryOfferEntry>(buy, past), converted<HistoryOfferEntry>(sell, past)};
    } else {
        // Drops the item, since the request id stands for it: an entry of item 3000 in a reply to
        // request 3000 gets its 3000 back in `offers`.
        const auto item = [](const MarketOfferEntry& e) {
            return ItemOfferEntry{e.timestamp, e.counter, e.amount, e.price, e.player};
        };
        message.itemOffers = {converted<ItemOfferEntry>(buy, item), converted<ItemOfferEntry>(sell, item)};
    }
    return message;
}

// Works on a decoded message as on one from `reply`, as it needs only the request id and the sides
// of its kind.
std::vector<MarketOfferEntry> MarketBrowse::offers(int side) const
{
    const auto pick = [side](const auto& sides) -> const auto&
    {
        // Returned by reference, so the list is not copied before it is converted; any side but 0
        // is the sell side.
        return side == 0 ? sides.buy : sides.sell;
    };
    if (requestId == MarketMyOffers) {
        return converted<MarketOfferEntry>(pick(ownOffers), [](const OwnOfferEntry& e) {
            // An own offer carries neither state nor player, so these become 0 and an empty text.
            return MarketOfferEntry{e.timestamp, e.counter, e.itemId, e.amount, e.price, 0, {}};
        });
    }
    if (requestId == MarketMyHistory) {
        return converted<MarketOfferEntry>(pick(history), [](const HistoryOfferEntry& e) {
            return MarketOfferEntry{e.timestamp, e.counter, e.itemId, e.amount, e.price, e.state, {}};
        });
    }
    return converted<MarketOfferEntry>(pick(itemOffers), [this](const ItemOfferEntry& e) {
        return MarketOfferEntry{e.timestamp, e.counter, requestId, e.amount, e.price, 0, e.player};
    });
}

} // namespace velmo::protocol::server
