/*
 * Quest messages: the client asks for the whole log or for one quest's missions by id, and each
 * answer carries the same code number as its request.
 */
#pragma once

#include "engine/world/protocol/codec.h"
#include "engine/world/quests.h"

namespace velmo::protocol {

namespace server {

struct QuestLog {
    static constexpr Code code = 140;
    std::vector<Quest> quests;
};

struct QuestLine {
    static constexpr Code code = 141;
    quint16 questId = 0;
    std::vector<Mission> missions;
};

} // namespace server

namespace client {

struct RequestQuestLog {
    static constexpr Code code = 140;
};

struct RequestQuestLine {
    static constexpr Code code = 141;
    quint16 questId = 0;
};

} // namespace client

} // namespace velmo::protocol
