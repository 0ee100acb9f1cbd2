/*
 * Passes the server's trade messages on as events and the player's actions on as requests. No
 * offers or goods are stored here, so each event carries the full content of its message. The
 * listeners have to keep what they need.
 */
#include "engine/world/npc_trade.h"

#include "engine/world/protocol/npc_trade.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

using namespace protocol;

/// An amount travels in 16 bits.
quint16 amountOf(int amount)
{
    // Clamped before the cast, as 70000 would otherwise wrap to 4464; it goes out as 65535, and -5
    // as 0.
    return quint16(std::clamp(amount, 0, 0xFFFF));
}

} // namespace

NpcTrade::NpcTrade(Session& session) : m_session(session)
{
    session.on<server::NpcTradeOpen>([this](const auto& open) {
        std::vector<NpcOffer> offers;
        for (const NpcOfferData& offer : open.offers)
            offers.push_back(
                {m_session.makeItem({offer.itemId, 1}), offer.name, offer.weight, offer.buyPrice, offer.sellPrice});
        opened.raise(offers);
    });
    session.on<server::NpcTradeGoods>([this](const auto& goods) {
        // The money arrives unsigned; the cap keeps a huge value from turning negative.
        NpcGoods held{.money = qint64(std::min<quint64>(goods.money, std::numeric_limits<qint64>::max()))};
        for (const NpcGoodsData& item : goods.items)
            held.items.push_back({item.itemId, item.count});
        goodsChanged.raise(held);
    });
    session.on<server::NpcTradeClose>([this] { closed.raise(); });
}

// Without an item nothing is sent; `sell` and `inspect` do the same.
void NpcTrade::buy(const ItemPtr& item, int amount, bool ignoreCapacity, bool withBackpacks)
{
    if (item)
        m_session.send(client::NpcBuy{quint16(item->id()), amountOf(amount), ignoreCapacity, withBackpacks});
}

void NpcTrade::sell(const ItemPtr& item, int amount, bool ignoreEquipped)
{
    if (item)
        m_session.send(client::NpcSell{quint16(item->id()), amountOf(amount), ignoreEquipped});
}

void NpcTrade::inspect(const ItemPtr& item)
{
    if (item)
        m_session.send(client::NpcLook{quint16(item->id())});
}

// Only asks: `closed` is raised when the server's NpcTradeClose arrives.
void NpcTrade::close()
{
    m_session.send(client::CloseNpcTrade{});
}

} // namespace velmo
