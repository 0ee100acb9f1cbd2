/*
 * Shows a fixed catalogue of dungeons page by page, with an info page for each and a confirmation
 * before entry. A channel message leads to showDungeons, a dungeon button to showInfo, and its
 * "Solo" button to sendInfo, which sends the talk line once confirmed. The pages share the same
 * two containers, "pages" and "controls", so each page empties them through destroyApps before
 * adding its own widgets.
 */
#include "game_dungeonsystem/dungeonsystem.h"

VELMO_MODULE(game_dungeonsystem, velmo::dungeonsystem::DungeonSystem)

namespace velmo::dungeonsystem {
namespace {

constexpr int OPCODE = 71;
constexpr int PerPage = 4;

struct Legendary {
    const char* name;
    int tokens;
};

// The name does several jobs: it is the lookup key, the picture's file name, the caption once
// title-cased, and the text sent to the server. Changing one therefore needs matching pictures and
// a server that knows the new name.
constexpr Legendary Catalogue[] = {
    {"mew dungeon", 100},     {"celebi dungeon", 100},    {"jirachi dungeon", 100},  {"deoxys dungeon", 200},
    {"darkrai dungeon", 300}, {"shaymin dungeon", 150},   {"arceus dungeon", 300},   {"victini dungeon", 100},
    {"keldeo dungeon", 100},  {"meloetta dungeon", 150},  {"genesect dungeon", 200}, {"diancie dungeon", 300},
    {"hoopa dungeon", 300},   {"volcanion dungeon", 300}, {"magearna dungeon", 300}, {"marshadow dungeon", 100},
    {"zeraora dungeon", 100}, {"melmetal dungeon", 100},  {"zarude dungeon", 300}};
constexpr int Count = int(std::size(Catalogue));

const Legendary* find(const QString& name)
{
    for (const Legendary& dungeon : Catalogue)
        if (name == dungeon.name)
            return &dungeon;
    return nullptr;
}

} // namespace

void DungeonSystem::init()
{
    m_window = scope().window("dungeonsystem", [this](const Widget& window) { window.onClose([this] { hide(); }); });
    scope().onGameEnd([this] { hide(); });
    // Whatever the text, it opens the first page.
    const Channel channel = scope().channel(OPCODE);
    channel.otherwise([this](const Message& message) { parse(message.text()); });
    scope().reopenAfterReload(m_window, "dungeonsystem", channel);
}

void DungeonSystem::parse(const QString&)
{
    m_window.widget().show();
    showDungeons(1);
}

void DungeonSystem::hide()
{
    if (m_window.isVisible())
        m_window.hide();
    destroyApps();
}

void DungeonSystem::destroyApps()
{
    // Stops before a window that has not been built yet, because reaching for its children would
    // build it just to empty it.
    if (!m_window.exists())
        return;
    m_window["pages"].clear();
    m_window["controls"].clear();
}

Widget DungeonSystem::addControl(const QString& id, const QString& picture, const QString& caption)
{
    return m_window["controls"]
        .add("DungeonControl", id)
        .set("image", scope().folder() + "/interface/" + picture)
        .setText(caption);
}

void DungeonSystem::showDungeons(int page)
{
    destroyApps();
    // The page count is rounded up: 19 entries at 4 per page give (19 + 3) / 4 = 5 pages. Page
    // numbers outside 1 to 5 are pulled to the nearest end.
    const int first = std::clamp(page, 1, (Count + PerPage - 1) / PerPage);
    m_window.widget().set("infoPage", false);
    // number counts through the catalogue from 1, while place restarts on each page for the widget
    // ids. Page 5 runs from 17 to min(20, 19), so it holds three buttons.
    for (int number = PerPage * first - PerPage + 1, place = 1; number <= std::min(PerPage * first, Count);
         ++number, ++place) {
        const QString name = Catalogue[number - 1].name;
        const Widget button = m_window["pages"].add("DungeonButton", format("dungeonicon%d", place));
        button.set("image", scope().folder() + "/interface/" + name).setText(titleCased(name));
        button.onClick([this, name] { showInfo(name); });
    }
    addControl("button3", "close", "Fechar").onClick([this] {
        destroyApps();
        m_window.hide();
    });
    addControl("button1", "last", "Anterior").setEnabled(first > 1).onClick([this, first] {
        if (first > 1)
            showDungeons(first - 1);
    });
    addControl("button2", "next", "Proxima").setEnabled(first * PerPage < Count).onClick([this, first] {
        if (first * PerPage < Count)
            showDungeons(first + 1);
    });
}

void DungeonSystem::showInfo(const QString& name)
{
    destroyApps();
    // Switches the window's style state to the info page; showDungeons sets it back.
    m_window.widget().set("infoPage", true);
    m_window["pages"]
        .add("DungeonInfo", "info")
        .set("image", scope().folder() + "/interface/" + name + " info")
        .setText(titleCased(name));
    addControl("button1", "solo", "Solo").set("primary", true).onClick([this, name] { sendInfo(name, 1); });
    addControl("button2", "close", "Fechar").onClick([this] {
        destroyApps();
        m_window.hide();
    });
}

void DungeonSystem::sendInfo(const QString& name, int size)
{
    const Legendary* dungeon = find(name);
    // An open question blocks a second one, and a name that is not in the catalogue is ignored, so
    // no talk line goes out for it.
    if (m_question || !dungeon)
        return;
    const QString text =
        tr("Voce deseja entrar na dungeon?\nCada pessoa do grupo deve ter %d tokens.", dungeon->tokens);
    m_question = scope().confirm(tr("Entrar na dungeon?"), text, [this, name, size] {
        // The line carries the name and group size, such as "#dungeonsystem mew dungeon|1". The
        // token price is only shown in the question, not sent.
        game().talk(format("#dungeonsystem %s|%d", name, size));
        destroyApps();
        m_window.hide();
    });
}

} // namespace velmo::dungeonsystem
