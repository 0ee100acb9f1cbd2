#pragma once

#include "engine/world/protocol/world.h"

namespace velmo::protocol {

namespace server {

/// One side of an item trade between two players: the own offer, or the other player's counter offer.
struct TradeOffer {
    static constexpr Code code = 190;
    bool counter = false;
    QString trader;
    std::vector<ItemData> items;
};

struct TradeClose {
    static constexpr Code code = 191;
};

} // namespace server

namespace client {

struct AcceptTrade {
    static constexpr Code code = 190;
};

struct RejectTrade {
    static constexpr Code code = 191;
};

/// Looks at an item of either side, by its place in that side's offer from 0.
struct InspectTrade {
    static constexpr Code code = 192;
    bool counter = false;
    quint8 index = 0;
};

} // namespace client

} // namespace velmo::protocol
