#pragma once

#include "engine/core/event.h"

#include <QString>

namespace velmo {

class Session;

/// This and `Mission` travel as they are (docs/protocol.md).
struct Quest {
    quint16 id = 0;
    QString name;
    bool completed = false;
};

struct Mission {
    QString name;
    QString description;
};

/// The character's quests, which the server lists when it is asked.
class Quests {
public:
    explicit Quests(Session& session);

    void requestLog();
    void requestLine(int questId);

    Event<std::vector<Quest>> logReceived;
    /// With the quest's id.
    Event<int, std::vector<Mission>> lineReceived;

private:
    Session& m_session;
};

} // namespace velmo
