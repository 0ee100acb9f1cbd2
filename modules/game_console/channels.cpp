/*
 * Translates the server's channel events into tabs, and closed tabs back into requests to the
 * server. Channels are matched to tabs by id, reports by a tab name made from the reporter. The
 * open channels are saved per character and joined again at the next game start. Channels joined
 * that way are remembered for a short while, so that their tabs open without taking the selection.
 */
#include "game_console/channels.h"

#include "engine/world/violations.h"
#include "game_console/console.h"
#include "game_console/speak_styles.h"

namespace velmo::console {
namespace {

constexpr int WorldChat = 3;
/// Channels from this id on belong to players and do not outlast a game.
constexpr int FirstPassingChannel = 100;
// A tab that opens after this time is selected like one the player asked for.
constexpr Millis RejoinTime = 3000ms;

SettingKey savedKey(const Game& game)
{
    return {"lastChannelsOpen", game.characterName()};
}

} // namespace

void Channels::init()
{
    ModuleScope& scope = m_console.scope();
    Chat& chat = m_console.game().chat();
    Tabs& tabs = m_console.tabs();
    scope.on(chat.channelOpened, [this](const ChatChannel& channel) { addChannel(channel); });
    scope.on(chat.privateChannelOpened, [this](const QString& name) { m_console.addPrivateChannel(name); });
    scope.on(chat.ownChannelOpened, [this, &tabs](const ChatChannel& channel) {
        // A tab that already has this name is reused; the name is remembered either way, for
        // ownTab().
        if (!tabs.find(channel.name))
            addChannel(channel);
        m_ownPrivateName = channel.name;
    });
    scope.on(chat.channelClosed, [&tabs](int id) {
        if (const Tab* tab = tabs.findChannel(id); tab && !tab->permanent)
            tabs.remove(*tab);
    });
    listenToViolations();
}

void Channels::listenToViolations()
{
    ModuleScope& scope = m_console.scope();
    Violations& violations = m_console.game().violations();
    Tabs& tabs = m_console.tabs();
    scope.on(violations.channelOpened, [this](int id) {
        m_violationsChannelId = id;
        // The mark is set on the tab that addChannel() has just returned, and the id kept above
        // lets later events find that tab again.
        addChannel({id, m_console.tr("Rule Violations")}).violations = true;
    });
    scope.on(violations.removed, [this, &tabs](const QString& reporter) {
        // Lines are found by their speaker, so a report must be printed with the reporter's name
        // to be removable.
        if (Tab* tab = tabs.findChannel(m_violationsChannelId))
            tabs.removeLines(*tab, [&](const Line& line) { return line.speaker == reporter; });
    });
    scope.on(violations.cancelled, [this, &tabs](const QString& reporter) {
        if (Tab* tab = tabs.find(reportTabName(reporter))) {
            const QString notice = m_console.tr("%s has finished the request", reporter) + u'.';
            // The notice has to go in before the lock, because Console::print() drops text for a
            // locked tab.
            m_console.addTabText(notice, styles::privateRed, *tab, {});
            tab->locked = true;
        }
    });
}

Tab& Channels::addChannel(const ChatChannel& channel)
{
    Tab& tab = m_console.tabs().add({.name = channel.name}, !m_ignoredChannels.contains(channel.id));
    tab.channelId = channel.id;
    return tab;
}

void Channels::rejoin()
{
    const auto join = [this](int id) {
        // The set also prevents joining twice: if channel 3 was saved, the later call for the
        // world chat does nothing.
        if (m_ignoredChannels.insert(id).second)
            m_console.game().chat().joinChannel(id);
    };
    m_ignoredChannels.clear();
    for (const QJsonValue saved : m_console.settings().node(savedKey(m_console.game()))) {
        // A saved value that is not a number becomes -1 and is skipped. Ids 0 to 99 are joined;
        // 100 and above are not.
        if (const int id = saved.toInt(-1); id >= 0 && id < FirstPassingChannel)
            join(id);
    }
    join(WorldChat);
    m_rejoining = m_console.scope().after(RejoinTime, [this] { m_ignoredChannels.clear(); });
}

// Reads the open tabs, so it must run before they are cleared. With no channel open the entry is
// removed, so that an older list does not come back.
void Channels::save()
{
    QJsonObject open;
    for (const auto& tab : m_console.tabs().all()) {
        if (tab->channelId)
            open[tab->name] = *tab->channelId;
    }
    if (open.isEmpty())
        m_console.settings().remove(savedKey(m_console.game()));
    else
        m_console.settings().set(savedKey(m_console.game()), open);
}

void Channels::close(const Tab& tab)
{
    if (tab.permanent)
        return;
    Game& game = m_console.game();
    // The first match decides whom to tell. A plain private chat matches none of these, so only
    // its tab goes.
    if (!tab.violationChatName.isEmpty())
        game.violations().close(tab.violationChatName);
    else if (tab.channelId)
        game.chat().leaveChannel(*tab.channelId);
    else if (tab.name == NpcTabName)
        game.chat().closeNpcChannel();
    // The tab is removed last, since the requests above still read from it.
    m_console.tabs().remove(tab);
}

void Channels::processViolation(const QString& reporter, const QString& text)
{
    // The tab keeps the bare reporter name beside its decorated title, because close() sends that
    // name to the server.
    Tab& tab = m_console.tabs().add({.name = reportTabName(reporter), .violationChatName = reporter}, true);
    m_console.game().violations().open(reporter);
    m_console.addTabText(text, styles::say, tab, reporter);
}

Tab* Channels::ownTab() const
{
    return m_ownPrivateName.isEmpty() ? nullptr : m_console.getTab(m_ownPrivateName);
}

} // namespace velmo::console
