/*
 * Gives scripts and the rest of the client one object to talk to, while the state sits in the
 * parts it owns and many methods only forward to them. Lines that come in pass through onTalk,
 * which asks this object for the ignore lists, channels and tabs before it prints. Typed lines go
 * the other way: Input parses and sends them, and a private one comes back through addPrivateText
 * as an echo. The parts keep a reference to the console and reach each other through it, so the
 * order in which they are declared and filled matters.
 */
#pragma once

#include "game_console/channel_list.h"
#include "game_console/channels.h"
#include "game_console/chat_mode.h"
#include "game_console/ignore_window.h"
#include "game_console/input.h"
#include "game_console/line_view.h"
#include "game_console/tab_strip.h"
#include "gamelib/chat_console.h"
#include "gamelib/module.h"
#include "gamelib/speak_style.h"

namespace velmo::console {

/// The chat panel at the bottom of the game screen. It prints lines into tabs and ties its parts together.
class Console : public Module, public ChatConsole {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    // Input::init looks up its edit line and its say button in here, so the panel has to be filled
    // before that call.
    const Widget& consolePanel() const { return m_panel; }
    Widget consoleTabBar() const { return m_panel["consoleTabBar"]; }
    /// Whether the player can drag the tabs into another order.
    void setTabsMovable(bool movable) { m_strip.setMovable(movable); }

    Tabs& tabs() { return m_tabs; }
    Channels& channels() { return m_channels; }
    IgnoreLists& ignoreLists() { return m_ignoreLists; }

    /// Each is null when no such tab is open.
    Tab* getTab(const QString& name) const { return m_tabs.find(name); }
    Tab* getCurrentTab() const { return m_tabs.current(); }
    // Found by its translated title, so the tab must have been opened under the same tr text.
    Tab* getDefaultTab() const { return getTab(tr("Default")); }
    Tab* getOwnPrivateTab() const { return m_channels.ownTab(); }
    /// A tab that is open already is selected, whatever `focus` says.
    Q_INVOKABLE void addTab(const QString& name, bool focus = false) { m_tabs.add({.name = name}, focus); }
    Q_INVOKABLE void addChannel(const QString& name, int id) { m_channels.addChannel({id, name}); }
    // The tab gets a name but no channel id, and that is why Input sends what is typed there
    // privately to that name.
    Q_INVOKABLE void addPrivateChannel(const QString& name) { addTab(name); }
    Q_INVOKABLE void removeTab(const QString& name);
    Q_INVOKABLE void removeCurrentTab();
    Q_INVOKABLE void clearChannel();
    /// Both work on the current tab.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void processViolation(const QString& name, const QString& text)
    {
        m_channels.processViolation(name, text);
    }
    Q_INVOKABLE void doChannelListSubmit() { m_channelList.doChannelListSubmit(); }

    /// Every printed line passes through it: text, style, tab and speaker.
    Hook<void(const QString&, const SpeakStyle&, Tab&, const QString&)> addTabText{
        std::bind_front(&Console::print, this)};
    void addText(const QString& text, const SpeakStyle& style, const QString& tabName, const QString& speaker);
    void addText(const QString& text, Color color, const QString& tabName) override;
    /// For scripts, whose style has a `color` and may have `npcChat`.
    Q_INVOKABLE void addText(const QString& text, const QVariantMap& style, const QString& tabName,
                             const QString& speaker = {});
    /// Opens the tab when the options ask for that; the echo of a private command never does.
    void addPrivateText(const QString& text, const SpeakStyle& style, const QString& tabName, bool isPrivateCommand,
                        const QString& speaker);
    // Serves incoming lines and the echo of the player's own private ones, so that both look
    // alike. The echo passes level 0 when there is no local player.
    Q_INVOKABLE QString applyMessagePrefixies(const QString& name, int level, const QString& text) const;

    // Input::sendCurrentMessage comes back through here too, which is how a typed line gets the
    // current tab.
    Q_INVOKABLE void sendMessage(const QString& text) override { m_input.sendMessage(text, getCurrentTab()); }
    // With no open tab of that name Input receives null and sends nothing.
    Q_INVOKABLE void sendMessage(const QString& text, const QString& tabName)
    {
        m_input.sendMessage(text, getTab(tabName));
    }
    Q_INVOKABLE void sendCurrentMessage() { m_input.sendCurrentMessage(); }
    Q_INVOKABLE void setTextEditText(const QString& text) override { m_input.setText(text); }
    /// 1 whispers, 2 says and 3 yells; 0 takes the next one.
    Q_INVOKABLE void sayModeChange(int mode = 0) { m_input.sayModeChange(mode); }
    Q_INVOKABLE void navigateMessageHistory(int step) { m_input.navigateMessageHistory(step); }
    Q_INVOKABLE void toggleChat() { m_mode.toggleChat(); }
    Q_INVOKABLE void enableChat() { m_mode.enableChat(); }
    Q_INVOKABLE void disableChat() { m_mode.disableChat(); }
    Q_INVOKABLE void openHelp();

    void openPrivateChat(const QString& name) override;
    bool hasOwnPrivateTab() const override { return getOwnPrivateTab() != nullptr; }
    void inviteToOwnChannel(const QString& name) override;
    void excludeFromOwnChannel(const QString& name) override;

    Q_INVOKABLE bool isIgnored(const QString& name) const override { return m_ignoreLists.isIgnored(name); }
    Q_INVOKABLE void addIgnoredPlayer(const QString& name) override { m_ignoreLists.addIgnoredPlayer(name); }
    Q_INVOKABLE void removeIgnoredPlayer(const QString& name) override { m_ignoreLists.removeIgnoredPlayer(name); }
    Q_INVOKABLE bool isWhitelisted(const QString& name) const { return m_ignoreLists.isWhitelisted(name); }
    Q_INVOKABLE void addWhitelistedPlayer(const QString& name) { m_ignoreLists.addWhitelistedPlayer(name); }
    Q_INVOKABLE void removeWhitelistedPlayer(const QString& name) { m_ignoreLists.removeWhitelistedPlayer(name); }
    // Returns a copy, so changing it does not change whom the player ignores.
    Q_INVOKABLE QStringList getIgnoredPlayers() const { return m_ignoreLists.settings().ignoredPlayers; }
    Q_INVOKABLE QStringList getWhitelistedPlayers() const { return m_ignoreLists.settings().whitelistedPlayers; }
    // IgnoreLists::drops looks at this switch only while the white list is off.
    Q_INVOKABLE bool isUsingIgnoreList() const { return m_ignoreLists.settings().useIgnoreList; }
    Q_INVOKABLE bool isUsingWhiteList() const { return m_ignoreLists.settings().useWhiteList; }
    // Has no effect alone: while neither list is in use, drops lets private lines and yells
    // through whatever this says.
    Q_INVOKABLE bool isIgnoringPrivate() const { return m_ignoreLists.settings().privateMessages; }
    Q_INVOKABLE bool isIgnoringYelling() const { return m_ignoreLists.settings().yelling; }
    Q_INVOKABLE bool isAllowingVIPs() const { return m_ignoreLists.settings().allowVIPs; }
    // Replaces the settings in memory with the stored ones.
    Q_INVOKABLE void loadCommunicationSettings() { m_ignoreLists.load(); }
    Q_INVOKABLE void saveCommunicationSettings() { m_ignoreLists.save(); }
    Q_INVOKABLE void onClickIgnoreButton() { m_ignoreWindow.show(); }

    bool isOptionOn(const QString& key) const;

private:
    void wirePanel();
    void print(const QString& text, const SpeakStyle& style, Tab& tab, const QString& speaker);
    void onGameStart();
    void onGameEnd();

    Widget m_panel;
    Tabs m_tabs;
    // Loads in its constructor, which works because settings() belongs to the base class and that
    // is built first.
    IgnoreLists m_ignoreLists{settings()};
    // This part and those below get the console while it is still being built. Members declared
    // further down do not exist yet, so a constructor may keep the reference but must not reach
    // through it to them.
    Channels m_channels{*this};
    Input m_input{*this};
    ChatMode m_mode{*this};
    TabStrip m_strip{*this};
    LineView m_view{*this};
    ChannelList m_channelList{*this};
    // Holds a reference to m_ignoreLists; being declared after it, the window is destroyed first.
    IgnoreWindow m_ignoreWindow{*this, m_ignoreLists};
};

} // namespace velmo::console
