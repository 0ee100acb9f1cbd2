/*
 * Keeps one event for each message mode, created at its first use, and raises it with the mode and
 * the text, or logs an error while nobody listens.
 */
#include "gamelib/message_modes.h"

#include "engine/core/log.h"

namespace velmo {

Subscription MessageModeRegistry::registerMessageMode(MessageMode mode, Callback callback)
{
    return m_modes[mode].subscribe(std::move(callback));
}

void MessageModeRegistry::onTextMessage(MessageMode mode, const QString& text)
{
    const auto& callbacks = m_modes[mode];
    if (callbacks.hasHandlers())
        callbacks.raise(mode, text);
    else
        log::error("Unhandled onTextMessage message mode %i: %s", static_cast<int>(mode), text);
}

} // namespace velmo
