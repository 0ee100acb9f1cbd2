#pragma once

#include "engine/core/event.h"
#include "engine/world/message_mode.h"

#include <QString>

namespace velmo {

class Session;

struct ChatChannel {
    /// In a channel list, stands for the player's own private channel.
    static constexpr int OwnId = 0xffff;

    int id = 0;
    QString name;
};

/// Channels and private talk. What is said on them arrives as `Game::talked`.
class Chat {
public:
    explicit Chat(Session& session);

    void talkChannel(MessageMode mode, int channelId, const QString& text);
    void talkPrivate(MessageMode mode, const QString& receiver, const QString& text);

    void requestChannels();
    void joinChannel(int id);
    void leaveChannel(int id);
    void openPrivateChannel(const QString& partner);
    void closeNpcChannel();

    void openOwnChannel();
    void inviteToOwnChannel(const QString& name);
    void excludeFromOwnChannel(const QString& name);

    Event<std::vector<ChatChannel>> channelsListed;
    Event<ChatChannel> channelOpened;
    Event<ChatChannel> ownChannelOpened;
    /// With the partner's name.
    Event<QString> privateChannelOpened;
    Event<int> channelClosed;

private:
    Session& m_session;
};

} // namespace velmo
