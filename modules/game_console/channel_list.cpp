/*
 * Shows the channels the server lists and turns the player's choice into a request to the chat.
 * Each new list replaces the window and the stored channels together, since a row's index is used
 * to look up its channel. Enter, a double click and the open button all lead to the same submit,
 * which closes the window once a choice has been handled.
 */
#include "game_console/channel_list.h"

#include "game_textmessage/textmessage.h"
#include "gamelib/game_screen.h"

namespace velmo::console {

void ChannelList::init()
{
    m_module.scope().on(m_module.game().chat().channelsListed, [this](const auto& channels) { show(channels); });
}

void ChannelList::show(std::vector<ChatChannel> channels)
{
    m_channels = std::move(channels);
    // Nameless channels must go before the rows are made, or the row indexes would no longer match
    // m_channels.
    std::erase_if(m_channels, [](const ChatChannel& channel) { return channel.name.isEmpty(); });

    m_window.destroy();
    ModuleScope& scope = m_module.gameScope();
    m_window = scope.create("channelswindow", m_module.service<GameScreen>()->getRootPanel());
    const Action submit = [this] { doChannelListSubmit(); };
    const Action close = [this] { m_window.destroy(); };
    m_window.onEnter(submit).onClose(close);
    m_window["buttonOpen"].onClick(submit);
    m_window["buttonCancel"].onClick(close);

    const Widget list = m_window["channelList"];
    list.setRows(m_channels, [submit](const Widget& row, const ChatChannel& channel) {
        row.setText(channel.name).set("own", channel.id == ChatChannel::OwnId).onDoubleClick(submit);
    });
    // The list knows the arrows itself; they also move it from the name field.
    const Widget field = m_window["openPrivateChannelWith"];
    // With nothing selected the index is -1, so either arrow picks row 0; Up on row 0 stays there.
    const auto step = [list](int by) { list.call("choose", {std::max(0, list.currentIndex() + by)}); };
    scope.key(field, "Up", std::bind_front(step, -1), KeyPhase::Press);
    scope.key(field, "Down", std::bind_front(step, 1), KeyPhase::Press);
    m_window.present();
}

void ChannelList::doChannelListSubmit()
{
    if (!m_window)
        return;
    Chat& chat = m_module.game().chat();
    const QString partner = m_window["openPrivateChannelWith"].text();
    const int index = m_window["channelList"].currentIndex();
    // A typed name takes precedence over the selected row. The player's own name is refused
    // whatever its case, and the window still closes afterwards.
    if (partner.compare(m_module.game().characterName(), Qt::CaseInsensitive) == 0) {
        m_module.module<textmessage::TextMessage>().displayFailureMessage(
            m_module.tr("You cannot create a private chat channel with yourself."));
    } else if (!partner.isEmpty()) {
        chat.openPrivateChannel(partner);
    } else if (index < 0) {
        // Neither a name nor a row was given, so the window stays open for another try.
        return;
    } else if (m_channels[index].id == ChatChannel::OwnId) {
        chat.openOwnChannel();
    } else {
        chat.joinChannel(m_channels[index].id);
    }
    m_window.destroy();
}

} // namespace velmo::console
