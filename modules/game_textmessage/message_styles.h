#pragma once

#include "engine/core/color.h"
#include "engine/world/message_mode.h"

#include <map>

namespace velmo::textmessage {

/// Where and how a message shows. With neither a tab nor a label, it is dropped.
struct MessageSettings {
    Color color;
    const char* consoleTab = nullptr;
    const char* screenTarget = nullptr;
    /// The option that must be on for the console's copy.
    const char* consoleOption = nullptr;
};

const std::map<MessageMode, MessageSettings>& messageTypes();

} // namespace velmo::textmessage
