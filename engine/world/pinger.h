#pragma once

#include "engine/core/scope.h"

namespace velmo {

class Session;

/// Keeps the connection alive while a game runs, and measures its round trip.
class Pinger {
public:
    explicit Pinger(Session& session);

    /// In milliseconds; -1 before the first answer.
    int roundTrip() const { return m_roundTrip; }
    bool isAnswered() const;
    void setInterval(Millis interval);

private:
    void restart();

    Session& m_session;
    Scope m_scope;
    Timer m_timer;
    Millis m_interval = 1s;
    int m_roundTrip = -1;
};

} // namespace velmo
