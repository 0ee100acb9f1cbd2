#pragma once

#include "engine/core/event.h"
#include "engine/world/thing.h"

namespace velmo {

class Session;

/// One item that an NPC offers; a price of 0 means that it does not trade that way.
struct NpcOffer {
    ItemPtr item;
    QString name;
    /// In hundredths of an ounce.
    qint64 weight = 0;
    qint64 buyPrice = 0;
    qint64 sellPrice = 0;
};

/// The money that the player can pay with, and the count held of each item id, as the server reckons them.
struct NpcGoods {
    struct Held {
        int itemId = 0;
        qint64 count = 0;
    };

    qint64 money = 0;
    std::vector<Held> items;
};

/// Buying from and selling to an NPC.
class NpcTrade {
public:
    explicit NpcTrade(Session& session);

    void buy(const ItemPtr& item, int amount, bool ignoreCapacity, bool withBackpacks);
    void sell(const ItemPtr& item, int amount, bool ignoreEquipped);
    void inspect(const ItemPtr& item);
    void close();

    Event<std::vector<NpcOffer>> opened;
    Event<NpcGoods> goodsChanged;
    Event<> closed;

private:
    Session& m_session;
};

} // namespace velmo
