/*
 * Passes rule-violation messages between the server and the listeners, and keeps one piece of
 * state, the granted actions, which both a new grant and the clearing of the session replace
 * through `setActions`.
 */
#include "engine/world/violations.h"

#include "engine/world/protocol/violations.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Violations::Violations(Session& session) : m_session(session)
{
    session.on<server::GameMasterActions>([this](const auto& granted) { setActions(granted.actions); });
    session.on<server::ViolationsChannel>([this](const auto& channel) { channelOpened.raise(channel.id); });
    session.on<server::ViolationRemoved>([this](const auto& request) { removed.raise(request.reporter); });
    session.on<server::ViolationCancelled>([this](const auto& request) { cancelled.raise(request.reporter); });
    m_cleared = session.cleared.subscribe([this] { setActions({}); });
}

void Violations::setActions(std::vector<quint8> actions)
{
    // Stored before the event, so that listeners calling `actions` read the new list.
    m_actions = std::move(actions);
    actionsChanged.raise();
}

void Violations::report(const ViolationReport& report)
{
    // Reason and action each travel as one byte, so both must lie in 0 to 255.
    m_session.send(client::ReportViolation{report.target, quint8(report.reason), quint8(report.action), report.comment,
                                           report.statement, report.statementId, report.ipBanishment});
}

void Violations::open(const QString& reporter)
{
    m_session.send(client::OpenViolation{reporter});
}

void Violations::close(const QString& reporter)
{
    m_session.send(client::CloseViolation{reporter});
}

} // namespace velmo
