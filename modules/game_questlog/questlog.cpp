/*
 * Shows the quest log as two windows that take turns: the list of quests and the missions of one
 * quest. The top menu button only requests the log; the windows are built when the game's signals
 * deliver the data. Opening a quest hides the list and requests its missions, and closing the
 * missions brings the same list back. The stored quests link the two, giving the id to request and
 * the title to show.
 */
#include "game_questlog/questlog.h"

#include "client_topmenu/topmenu.h"
#include "gamelib/game_screen.h"

VELMO_MODULE(game_questlog, velmo::questlog::QuestLog)

namespace velmo::questlog {

void QuestLog::init()
{
    Quests& quests = game().quests();
    module<topmenu::TopMenu>().addGameButton(scope(), {"questLogButton", tr("Quest Log"), "/images/topbuttons/questlog",
                                                       [&quests] { quests.requestLog(); }});
    scope().on(quests.logReceived, std::bind_front(&QuestLog::onGameQuestLog, this));
    scope().on(quests.lineReceived, std::bind_front(&QuestLog::onGameQuestLine, this));
    scope().onGameEnd([this] { destroyWindows(); });
}

void QuestLog::destroyWindows()
{
    m_logWindow.destroy();
    m_lineWindow.destroy();
    m_quests.clear();
}

Widget QuestLog::createWindow(const QString& layout)
{
    const Widget window = scope().create(layout, service<GameScreen>()->getRootPanel());
    window["backButton"].onClick([window] { window.close(); });
    return window;
}

void QuestLog::onGameQuestLog(const std::vector<Quest>& quests)
{
    // Also clears m_quests, so it has to run before the new list is stored.
    destroyWindows();
    m_quests = quests;
    m_logWindow = createWindow("questlogwindow");
    m_logWindow.set("completed", int(std::ranges::count(quests, true, &Quest::completed)));

    const Action open = [this] { openSelectedQuest(); };
    m_logWindow["openButton"].onClick(open);
    const Widget list = m_logWindow["questList"].setRows(quests, [open](const Widget& row, const Quest& quest) {
        row.setText(quest.name).set("completed", quest.completed).onDoubleClick(open);
    });
    list.call("choose", {0});
    // Closing destroys the list, whereas opening a quest only hides it, which is what lets it
    // return later.
    m_logWindow.onEnter(open).onClose([this] { m_logWindow.destroy(); }).present();
}

void QuestLog::openSelectedQuest()
{
    if (const int index = m_logWindow["questList"].currentIndex(); index >= 0) {
        m_logWindow.hide();
        // Rows were filled from the same vector that m_quests copies, so a row's index is also the
        // quest's index.
        game().quests().requestLine(m_quests[index].id);
    }
}

void QuestLog::onGameQuestLine(int questId, const std::vector<Mission>& missions)
{
    m_logWindow.hide();
    m_lineWindow.destroy();
    m_lineWindow = createWindow("questlinewindow");
    // A quest that is not in the stored list still shows its missions, only without a title set
    // here.
    if (const auto quest = std::ranges::find(m_quests, questId, &Quest::id); quest != m_quests.end())
        m_lineWindow.set("title", quest->name);

    const Widget list = m_lineWindow["missionList"];
    list.setRows(missions, [](const Widget& row, const Mission& mission) { row.setText(mission.name); });
    // The missions are captured by copy because the handler outlives the reference passed in. It
    // is attached before the first row is chosen below, so that choice can fill in the name and
    // description.
    list.onChoice([this, missions](int index) {
        m_lineWindow["missionName"].setText(missions[index].name);
        m_lineWindow["missionDescription"].setText(missions[index].description);
    });
    list.call("choose", {0});
    m_lineWindow.present().onClose([this] {
        m_lineWindow.destroy();
        m_logWindow.present();
    });
}

} // namespace velmo::questlog
