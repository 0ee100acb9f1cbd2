/*
 * Passes quest requests to the session and raises the replies as events. No reply is stored, so
 * listeners must be connected before they ask.
 */
#include "engine/world/quests.h"

#include "engine/world/protocol/quests.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Quests::Quests(Session& session) : m_session(session)
{
    session.on<server::QuestLog>([this](const auto& log) { logReceived.raise(log.quests); });
    session.on<server::QuestLine>([this](const auto& line) { lineReceived.raise(line.questId, line.missions); });
}

void Quests::requestLog()
{
    m_session.send(client::RequestQuestLog{});
}

// The id travels in 16 bits, so 65537 would ask for quest 1.
void Quests::requestLine(int questId)
{
    m_session.send(client::RequestQuestLine{quint16(questId)});
}

} // namespace velmo
