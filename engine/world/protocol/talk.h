#pragma once

#include "engine/world/message_mode.h"
#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

namespace server {

struct Extended {
    static constexpr Code code = 50;
    quint8 channel = 0;
    QString text;
};

struct Talk {
    static constexpr Code code = 51;
    QString name;
    quint16 level = 0;
    MessageMode mode = MessageMode::Say;
    QString text;
    quint16 channelId = 0;
    /// Invalid unless it was spoken on the map.
    Position position;
};

struct TextMessage {
    static constexpr Code code = 52;
    MessageMode mode = MessageMode::Status;
    QString text;
};

} // namespace server

namespace client {

struct Extended {
    static constexpr Code code = 50;
    quint8 channel = 0;
    QString text;
};

struct Talk {
    static constexpr Code code = 51;
    MessageMode mode = MessageMode::Say;
    QString text;
    /// For the channel modes.
    quint16 channelId = 0;
    /// For the private modes.
    QString receiver;
};

} // namespace client

} // namespace velmo::protocol
