/*
 * Messages that list, open, close and manage chat channels, as plain aggregates that the codec
 * writes as a code and then the fields in order. Each direction has its own codes: 111 is
 * `ChannelOpened` from the server but `JoinChannel` from the client.
 */
#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

// Nested in three of the server's messages, so a field added or moved here changes the encoding of
// them all.
struct ChannelData {
    quint16 id = 0;
    QString name;
};

namespace server {

struct ChannelList {
    static constexpr Code code = 110;
    std::vector<ChannelData> channels;
};

struct ChannelOpened {
    static constexpr Code code = 111;
    ChannelData channel;
};

struct ChannelClosed {
    static constexpr Code code = 112;
    quint16 id = 0;
};

struct PrivateChannelOpened {
    static constexpr Code code = 113;
    QString partner;
};

struct OwnChannelOpened {
    static constexpr Code code = 114;
    ChannelData channel;
};

} // namespace server

namespace client {

struct RequestChannels {
    static constexpr Code code = 110;
};

struct JoinChannel {
    static constexpr Code code = 111;
    quint16 id = 0;
};

struct LeaveChannel {
    static constexpr Code code = 112;
    quint16 id = 0;
};

struct OpenPrivateChannel {
    static constexpr Code code = 113;
    QString partner;
};

struct OpenOwnChannel {
    static constexpr Code code = 114;
};

struct InviteToOwnChannel {
    static constexpr Code code = 115;
    QString name;
};

struct ExcludeFromOwnChannel {
    static constexpr Code code = 116;
    QString name;
};

// Without fields, it travels as its code byte alone.
struct CloseNpcChannel {
    static constexpr Code code = 117;
};

} // namespace client

} // namespace velmo::protocol
