#pragma once

#include "engine/world/quests.h"
#include "gamelib/module.h"

namespace velmo::questlog {

/// The list of quests, which gives way to one quest's missions while those are shown.
class QuestLog : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void destroyWindows();

private:
    void onGameQuestLog(const std::vector<Quest>& quests);
    void onGameQuestLine(int questId, const std::vector<Mission>& missions);
    void openSelectedQuest();
    Widget createWindow(const QString& layout);

    Widget m_logWindow;
    Widget m_lineWindow;
    std::vector<Quest> m_quests;
};

} // namespace velmo::questlog
