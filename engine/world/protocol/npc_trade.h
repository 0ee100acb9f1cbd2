#pragma once

#include "engine/world/protocol/world.h"

namespace velmo::protocol {

/// What an NPC sells or buys. A price of 0 means that it does not trade that way.
struct NpcOfferData {
    quint16 itemId = 0;
    QString name;
    /// In hundredths of an ounce.
    quint32 weight = 0;
    quint32 buyPrice = 0;
    quint32 sellPrice = 0;
};

struct NpcGoodsData {
    quint16 itemId = 0;
    quint32 count = 0;
};

namespace server {

struct NpcTradeOpen {
    static constexpr Code code = 180;
    std::vector<NpcOfferData> offers;
};

/// What the player has to pay with and to sell, after the opening and after every purchase or sale.
struct NpcTradeGoods {
    static constexpr Code code = 181;
    quint64 money = 0;
    std::vector<NpcGoodsData> items;
};

struct NpcTradeClose {
    static constexpr Code code = 182;
};

} // namespace server

namespace client {

struct NpcBuy {
    static constexpr Code code = 180;
    quint16 itemId = 0;
    quint16 amount = 0;
    bool ignoreCapacity = false;
    bool withBackpacks = false;
};

struct NpcSell {
    static constexpr Code code = 181;
    quint16 itemId = 0;
    quint16 amount = 0;
    bool ignoreEquipped = false;
};

struct NpcLook {
    static constexpr Code code = 182;
    quint16 itemId = 0;
};

struct CloseNpcTrade {
    static constexpr Code code = 183;
};

} // namespace client

} // namespace velmo::protocol
