/*
 * Translates between the market messages of the protocol and plain values for the rest of the
 * client. The constructor subscribes to four server messages, and each handler builds a value and
 * raises the matching event. The request methods go the other way: they ask `supported` first,
 * then send one message. They change nothing here, so a result is seen only when a server message
 * raises its event.
 */
#include "engine/world/market.h"

#include "engine/core/log.h"
#include "engine/world/features.h"
#include "engine/world/protocol/market.h"
#include "engine/world/protocol/world.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

using namespace protocol;

// Only reports: an offer with an odd type or state still reaches the listeners, its numbers
// unchanged.
void checkOffer(const MarketOffer& offer)
{
    if (offer.type != MarketOffer::Buy && offer.type != MarketOffer::Sell)
        log::error("MarketOffer.new - invalid type provided.");
    // Accepted is the last state; 255 comes from older servers and is kept all the same.
    if (offer.state > 3)
        log::error("MarketOffer.new - invalid state provided.");
}

std::vector<OfferStatistic> statistics(const std::vector<TradeFigures>& days, int type, qint64 yesterday)
{
    std::vector<OfferStatistic> read;
    for (const TradeFigures& day : days)
        read.push_back(
            OfferStatistic::make(yesterday, type, day.transactions, day.totalPrice, day.highestPrice, day.lowestPrice));
    return read;
}

} // namespace

OfferStatistic OfferStatistic::make(qint64 timestamp, int type, qint64 transactions, qint64 totalPrice,
                                    qint64 highestPrice, qint64 lowestPrice)
{
    if (type != MarketOffer::Buy && type != MarketOffer::Sell)
        log::error("OfferStatistic.new - invalid type provided.");
    // Whole division drops the time of day: 200000 / 86400 = 2, which gives 172800. A negative
    // time becomes 0, which `isNull` takes for no statistic.
    const qint64 day = timestamp >= 0 ? timestamp / SecondsPerDay * SecondsPerDay : 0;
    return {day, type, transactions, totalPrice, highestPrice, lowestPrice};
}

Market::Market(Session& session) : m_session(session)
{
    session.on<server::MarketEnter>([this](const server::MarketEnter& enter) {
        // The balance arrives unsigned; without the cap, a value above INT64_MAX would turn
        // negative.
        MarketEntry entry{.openOffers = enter.openOffers,
                          .balance = qint64(std::min<quint64>(enter.balance, INT64_MAX))};
        // An item id that comes twice keeps its last count.
        for (const DepotItem& item : enter.depot)
            entry.depotItems[item.itemId] = item.count;
        entered.raise(entry);
    });
    session.on<server::MarketLeave>([this](const auto&) { left.raise(); });
    session.on<server::MarketDetail>([this](const server::MarketDetail& detail) {
        MarketDetail read{.itemId = detail.itemId};
        // Kinds count from 1 and those without a text are skipped, so the number has to go along
        // with the text: texts at indices 0 and 3 alone give kinds 1 and 4.
        for (size_t kind = 0; kind < detail.descriptions.size(); ++kind) {
            if (!detail.descriptions[kind].text.isEmpty())
                read.descriptions.emplace_back(int(kind) + 1, detail.descriptions[kind].text);
        }
        const qint64 yesterday = m_session.scheduler().unixTime() - OfferStatistic::SecondsPerDay;
        read.purchases = statistics(detail.purchases, MarketOffer::Buy, yesterday);
        read.sales = statistics(detail.sales, MarketOffer::Sell, yesterday);
        detailed.raise(read);
    });
    session.on<server::MarketBrowse>([this](const server::MarketBrowse& browse) {
        std::vector<MarketOffer> offers;
        const auto add = [&](const std::vector<MarketOfferEntry>& entries, int type) {
            for (const MarketOfferEntry& entry : entries) {
                // The reference holds only until the next `emplace_back`, which may move the
                // vector, so the offer is checked at once. The item is made with a count of 1; how
                // many are on offer is in `amount`.
                const MarketOffer& offer = offers.emplace_back(MarketOffer{
                    .id = {entry.timestamp, entry.counter},
                    .type = type,
                    .item = m_session.makeItem({entry.itemId, 1}),
                    .amount = entry.amount,
                    .price = entry.price,
                    .player = entry.player,
                    .state = entry.state,
                    .var = browse.requestId,
                });
                checkOffer(offer);
            }
        };
        add(browse.offers(MarketOffer::Buy), MarketOffer::Buy);
        add(browse.offers(MarketOffer::Sell), MarketOffer::Sell);
        browsed.raise(browse.requestId, offers);
    });
}

// `sender` serves only to name the refused request in the log.
bool Market::supported(const char* sender) const
{
    if (m_session.game().features().has(GamePlayerMarket))
        return true;
    log::error("MarketProtocol.%s does not support the current protocol.", sender);
    return false;
}

// `left` is not raised here but when the server's MarketLeave arrives.
void Market::leave()
{
    if (supported("sendMarketLeave"))
        m_session.send(client::MarketLeave{});
}

void Market::browse(int requestId)
{
    if (supported("sendMarketBrowse"))
        m_session.send(client::MarketBrowse{quint16(requestId)});
}

void Market::createOffer(int type, int tradeId, int amount, qint64 price, bool anonymous)
{
    if (supported("sendMarketCreateOffer"))
        m_session.send(
            client::MarketCreate{quint8(type), quint16(tradeId), quint16(amount), quint32(price), anonymous});
}

// Both halves of the id go back just as a browsed offer carried them.
void Market::cancelOffer(MarketOfferId id)
{
    if (supported("sendMarketCancelOffer"))
        m_session.send(client::MarketCancel{id.timestamp, id.counter});
}

void Market::acceptOffer(MarketOfferId id, int amount)
{
    if (supported("sendMarketAcceptOffer"))
        m_session.send(client::MarketAccept{id.timestamp, id.counter, quint16(amount)});
}

} // namespace velmo
