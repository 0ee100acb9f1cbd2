/*
 * Turns the server's trade messages into events with ready-made items and sends the player's
 * answers back; one message type carries both offers, told apart by its `counter` flag.
 */
#include "engine/world/trade.h"

#include "engine/world/protocol/trade.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Trade::Trade(Session& session) : m_session(session)
{
    session.on<server::TradeOffer>([this](const auto& offer) {
        std::vector<ItemPtr> items;
        for (const ItemData& item : offer.items)
            items.push_back(m_session.makeItem(item));
        (offer.counter ? counterOffered : ownOffered).raise(offer.trader, items);
    });
    session.on<server::TradeClose>([this] { closed.raise(); });
}

void Trade::accept()
{
    m_session.send(client::AcceptTrade{});
}

void Trade::reject()
{
    m_session.send(client::RejectTrade{});
}

void Trade::inspect(bool counter, int index)
{
    // The index travels as one byte: 256 would arrive as 0, so it is dropped here.
    if (index >= 0 && index <= 0xFF)
        m_session.send(client::InspectTrade{counter, quint8(index)});
}

} // namespace velmo
