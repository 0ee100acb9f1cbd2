#pragma once

#include "engine/core/event.h"

#include <QString>

namespace velmo {

class Session;

struct ViolationReport {
    QString target;
    int reason = 0;
    int action = 0;
    QString comment;
    QString statement;
    quint32 statementId = 0;
    bool ipBanishment = false;
};

/// A game master's side of rule violations: the players' requests for help, and the reports that punish.
class Violations {
public:
    explicit Violations(Session& session);

    /// One element for each reason, from reason 1 on; its bit n allows action n. Empty for an ordinary player.
    const std::vector<quint8>& actions() const { return m_actions; }

    void report(const ViolationReport& report);
    /// Takes up, or is done with, that player's request.
    void open(const QString& reporter);
    void close(const QString& reporter);

    /// Also when the game's end empties them.
    Event<> actionsChanged;
    /// With the id of the channel on which the requests arrive.
    Event<int> channelOpened;
    /// Both with the reporter's name.
    Event<QString> removed;
    Event<QString> cancelled;

private:
    void setActions(std::vector<quint8> actions);

    Session& m_session;
    std::vector<quint8> m_actions;
    Subscription m_cleared;
};

} // namespace velmo
