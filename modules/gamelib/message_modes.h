#pragma once

#include "engine/core/event.h"
#include "engine/world/message_mode.h"

#include <QString>

#include <map>

namespace velmo {

/// Hands each of the server's text messages to the modules that asked for its mode.
class MessageModeRegistry {
public:
    using Callback = std::function<void(MessageMode, const QString&)>;

    /// Ending the subscription unregisters the callback.
    Subscription registerMessageMode(MessageMode mode, Callback callback);
    void onTextMessage(MessageMode mode, const QString& text);

private:
    std::map<MessageMode, Event<MessageMode, QString>> m_modes;
};

} // namespace velmo
