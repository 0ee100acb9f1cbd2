/*
 * Keeps a quest log and the missions of its quests, which scripts fill and the client asks for.
 * The quest and mission steps only store; quest-line sends a quest's missions without being asked.
 */
#include "engine/world/protocol/quests.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

class QuestBook {
public:
    explicit QuestBook(World& world) : m_world(world)
    {
        world.on<client::RequestQuestLog>([this] { m_world.send(m_log); });
        world.on<client::RequestQuestLine>(
            [this](const client::RequestQuestLine& request) { sendLine(request.questId); });

        Rules& rules = world.rules();
        rules.step("quest ID NAME [COMPLETED]", [this](const Step& step) {
            // Without COMPLETED the default 0 makes the quest unfinished. Repeating an ID appends
            // another entry.
            m_log.quests.push_back({quint16(step.integer(0)), step.text(1), step.integer(2, 0) != 0});
        });
        rules.step("mission QUEST NAME DESCRIPTION", [this](const Step& step) {
            m_missions[step.integer(0)].push_back({step.text(1), step.text(2)});
        });
        rules.step("quest-line QUEST", [this](const Step& step) { sendLine(quint16(step.integer(0))); });
    }

private:
    // Indexing creates an empty list for an unknown quest, so the client still gets an answer.
    void sendLine(quint16 id) { m_world.send(server::QuestLine{id, m_missions[id]}); }

    World& m_world;
    server::QuestLog m_log;
    std::map<int, std::vector<Mission>> m_missions;
};

const Concern concern(Concern::of<QuestBook>);

} // namespace

} // namespace velmo::sandbox
