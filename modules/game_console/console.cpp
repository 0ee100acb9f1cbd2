/*
 * Ties the chat console together: it builds the panel, starts its helpers, and routes text to tabs
 * by name. At game start it either takes over tabs kept from a reload or creates the two permanent
 * ones and rejoins the saved channels. At game end it saves the channels and clears the tabs, in
 * that order. Text for a tab that cannot be found is dropped, except for private messages, which
 * may create one.
 */
#include "game_console/console.h"

#include "client_options/options.h"
#include "engine/ui/palette.h"
#include "engine/world/features.h"
#include "game_console/incoming.h"
#include "gamelib/game_screen.h"

VELMO_MODULE(game_console, velmo::console::Console)

namespace velmo::console {
namespace {

constexpr int HelpChannel = 9;
constexpr int OldHelpChannel = 8;
// The bound is inclusive: version 810 joins channel 8, and 811 joins channel 9.
constexpr int LastVersionOfOldHelp = 810;

/// The tabs with their lines, in the order of the bar, which a reload keeps until the game ends.
struct KeptTabs {
    std::vector<Tab> tabs;
    // The name of the selected tab, or empty if there was none.
    QString current;
};

} // namespace

void Console::init()
{
    const GameScreen& screen = *service<GameScreen>();
    m_panel = scope().create("console", screen.getBottomPanel()).set("fillsParent", isPhone());
    screen.getRootPanel().setFocusProxy(m_panel);
    // On a phone, a focused field would bring up the keyboard.
    if (!isPhone())
        m_panel.setFocusProxy(m_panel["consoleTextEdit"]);

    // The panel must exist by now, because the helpers look up their widgets in it.
    wirePanel();
    m_strip.init();
    m_view.init();
    m_input.init();
    m_mode.init();
    m_channels.init();
    m_channelList.init();

    scope().provide<ChatConsole>(*this);
    scope().on(game().talked, [this](const TalkLine& line) { onTalk(*this, line); });
    scope().onGameEnd([this] { onGameEnd(); });
    scope().onGameStart([this] { onGameStart(); });
}

void Console::terminate()
{
    // Without a game there are no tabs to hand over, and nothing to save.
    if (!game().isOnline())
        return;
    // The channels stay joined on the server's side, and the next console takes the tabs over as they stand.
    KeptTabs& kept = *game().keptForGame<KeptTabs>();
    // The tabs are copied before onGameEnd() clears them. Their order is kept, as the next console
    // adds them one by one.
    for (const auto& tab : m_tabs.all())
        kept.tabs.push_back(*tab);
    kept.current = m_tabs.current() ? m_tabs.current()->name : QString();
    onGameEnd();
}

void Console::wirePanel()
{
    const Action requestChannels = [this] { game().chat().requestChannels(); };
    m_panel["channelsButton"].onClick(requestChannels);
    m_panel["closeChannelButton"].onClick([this] { removeCurrentTab(); });
    m_panel["clearChannelButton"].onClick([this] { clearChannel(); });
    m_panel["ignoreButton"].onClick([this] { onClickIgnoreButton(); });
    scope().key("Ctrl+O", requestChannels);
    scope().key("Ctrl+E", [this] { removeCurrentTab(); });
    scope().key("Ctrl+H", [this] { openHelp(); });
}

void Console::onGameStart()
{
    // Kept tabs mean that a reload happened within the same game. The exchange empties the store,
    // so a later start cannot add them again.
    if (KeptTabs& kept = *game().keptForGame<KeptTabs>(); !kept.tabs.empty()) {
        for (Tab& tab : std::exchange(kept.tabs, {}))
            m_tabs.add(std::move(tab), false);
        // The tabs were all added unselected, so the former one is selected only now, when it can
        // be found.
        if (Tab* current = m_tabs.find(kept.current))
            m_tabs.select(*current);
        // Returning here skips the rejoin, since the server still counts these channels as joined.
        return;
    }
    m_tabs.add({.name = tr("Default"), .permanent = true}, true);
    m_tabs.add({.name = tr("Server Log"), .permanent = true}, false);
    m_channels.rejoin();
}

void Console::onGameEnd()
{
    // Saving reads the tabs, so clearing them first would erase the character's saved list.
    m_channels.save();
    m_tabs.clear();
    m_input.setText({});
}

void Console::removeTab(const QString& name)
{
    // Going through Channels tells the server as well, and leaves permanent tabs in place.
    if (const Tab* tab = getTab(name))
        m_channels.close(*tab);
}

void Console::removeCurrentTab()
{
    if (const Tab* tab = getCurrentTab())
        m_channels.close(*tab);
}

void Console::clearChannel()
{
    if (Tab* tab = getCurrentTab())
        m_tabs.clearLines(*tab);
}

void Console::selectAll()
{
    if (Tab* tab = getCurrentTab())
        m_tabs.selectAll(*tab);
}

void Console::clearSelection()
{
    if (Tab* tab = getCurrentTab())
        m_tabs.clearSelection(*tab);
}

void Console::print(const QString& text, const SpeakStyle& style, Tab& tab, const QString& speaker)
{
    // A locked tab takes no more lines, which is how a finished report is kept as it was.
    if (tab.locked || text.isEmpty())
        return;
    Line line{text, style.color, speaker};
    if (isOptionOn("showTimestampsInConsole"))
        line.text.prepend(scheduler().wallClock().toString("HH:mm "));
    // The account manager is a character who talks to itself.
    if (style.npcChat && (speaker != game().characterName() || speaker == u"Account Manager"))
        line.markKeywords();
    m_tabs.print(tab, std::move(line));
}

void Console::addText(const QString& text, const SpeakStyle& style, const QString& tabName, const QString& speaker)
{
    if (Tab* tab = getTab(tabName))
        addTabText(text, style, *tab, speaker);
}

void Console::addText(const QString& text, Color color, const QString& tabName)
{
    addText(text, SpeakStyle{.color = color}, tabName, {});
}

void Console::addText(const QString& text, const QVariantMap& style, const QString& tabName, const QString& speaker)
{
    // A missing or unreadable colour becomes white, and a missing npcChat entry counts as false.
    const Color color = Color::parse(style["color"].toString()).value_or(palette::white);
    addText(text, SpeakStyle{.color = color, .npcChat = style["npcChat"].toBool()}, tabName, speaker);
}

void Console::addPrivateText(const QString& text, const SpeakStyle& style, const QString& tabName,
                             bool isPrivateCommand, const QString& speaker)
{
    // NPC talk goes to the NPC tab and selects it, even if the named tab exists. Otherwise an
    // existing tab is used. Without one, a private command or the console option sends the text to
    // the default tab; failing both, a new tab opens without taking the selection.
    Tab* tab = getTab(tabName);
    if (style.npcChat)
        tab = &m_tabs.add({.name = NpcTabName, .npcChat = true}, true);
    else if (!tab && (isPrivateCommand || isOptionOn("showPrivateMessagesInConsole")))
        tab = getDefaultTab();
    else if (!tab)
        tab = &m_tabs.add({.name = tabName}, false);
    // The default tab may itself be missing, in which case the text is dropped.
    if (tab)
        addTabText(text, style, *tab, speaker);
}

QString Console::applyMessagePrefixies(const QString& name, int level, const QString& text) const
{
    // At level 20 with the option on, "hi" becomes "Name [20]: hi"; a level of zero or less leaves
    // the bracket out.
    if (level > 0 && isOptionOn("showLevelsInConsole"))
        return format("%s [%d]: %s", name, level, text);
    return format("%s: %s", name, text);
}

void Console::openHelp()
{
    game().chat().joinChannel(game().features().clientVersion() <= LastVersionOfOldHelp ? OldHelpChannel : HelpChannel);
}

void Console::openPrivateChat(const QString& name)
{
    game().chat().openPrivateChannel(name);
}

void Console::inviteToOwnChannel(const QString& name)
{
    game().chat().inviteToOwnChannel(name);
}

void Console::excludeFromOwnChannel(const QString& name)
{
    game().chat().excludeFromOwnChannel(name);
}

bool Console::isOptionOn(const QString& key) const
{
    return module<options::Options>().isOn(key);
}

} // namespace velmo::console
