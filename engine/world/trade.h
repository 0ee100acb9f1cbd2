#pragma once

#include "engine/core/event.h"
#include "engine/world/thing.h"

namespace velmo {

class Session;

/// The item trade between two players, once one has asked for it with `Game::requestTrade`.
class Trade {
public:
    explicit Trade(Session& session);

    void accept();
    void reject();
    /// An item of the own or of the counter offer, by its place in it from 0.
    void inspect(bool counter, int index);

    /// The trader's name and the offered items, in order.
    Event<QString, std::vector<ItemPtr>> ownOffered;
    Event<QString, std::vector<ItemPtr>> counterOffered;
    Event<> closed;

private:
    Session& m_session;
};

} // namespace velmo
