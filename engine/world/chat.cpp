/*
 * Sends chat requests through the session and turns the server's channel messages into events. The
 * constructor registers the handlers; every other method builds one request and sends it. No
 * channel is remembered here, so a request has no local effect, and its outcome shows when a
 * server message raises the matching event. The handlers capture `this`, so the object must stay
 * in place for as long as the session may call them.
 */
#include "engine/world/chat.h"

#include "engine/world/protocol/chat.h"
#include "engine/world/protocol/talk.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Chat::Chat(Session& session) : m_session(session)
{
    session.on<server::ChannelList>([this](const auto& list) {
        std::vector<ChatChannel> channels;
        for (const ChannelData& channel : list.channels)
            channels.push_back({channel.id, channel.name});
        channelsListed.raise(channels);
    });
    session.on<server::ChannelOpened>([this](const auto& opened) {
        channelOpened.raise({opened.channel.id, opened.channel.name});
    });
    session.on<server::OwnChannelOpened>([this](const auto& opened) {
        ownChannelOpened.raise({opened.channel.id, opened.channel.name});
    });
    session.on<server::PrivateChannelOpened>(
        [this](const auto& opened) { privateChannelOpened.raise(opened.partner); });
    session.on<server::ChannelClosed>([this](const auto& closed) { channelClosed.raise(closed.id); });
}

void Chat::talkChannel(MessageMode mode, int channelId, const QString& text)
{
    // The id travels in two bytes, of which `ChatChannel::OwnId` is the highest value. The
    // receiver keeps its default here, just as the channel does in talkPrivate.
    m_session.send(client::Talk{.mode = mode, .text = text, .channelId = quint16(channelId)});
}

void Chat::talkPrivate(MessageMode mode, const QString& receiver, const QString& text)
{
    m_session.send(client::Talk{.mode = mode, .text = text, .receiver = receiver});
}

void Chat::requestChannels()
{
    m_session.send(client::RequestChannels{});
}

void Chat::joinChannel(int id)
{
    m_session.send(client::JoinChannel{quint16(id)});
}

void Chat::leaveChannel(int id)
{
    m_session.send(client::LeaveChannel{quint16(id)});
}

void Chat::openPrivateChannel(const QString& partner)
{
    m_session.send(client::OpenPrivateChannel{partner});
}

void Chat::closeNpcChannel()
{
    m_session.send(client::CloseNpcChannel{});
}

void Chat::openOwnChannel()
{
    m_session.send(client::OpenOwnChannel{});
}

void Chat::inviteToOwnChannel(const QString& name)
{
    m_session.send(client::InviteToOwnChannel{name});
}

void Chat::excludeFromOwnChannel(const QString& name)
{
    m_session.send(client::ExcludeFromOwnChannel{name});
}

} // namespace velmo
