#pragma once

#include "engine/core/color.h"
#include "engine/world/message_mode.h"

#include <QString>

#include <optional>

namespace velmo {

/// How the chat console sends and shows a line.
struct SpeakStyle {
    /// The mode of a line that is sent in this style.
    MessageMode speakType = MessageMode::None;
    Color color;
    bool isPrivate = false;
    /// It belongs in the "NPCs" tab, with its keywords marked.
    bool npcChat = false;
    /// It only floats over the map.
    bool hideInConsole = false;
    /// A streamer's line, whose colour also shows over the map.
    bool rorozOrurevez = false;
};

/// Provided by the module that gives some speakers a style of their own; the console asks it for every line.
class ChatStyler {
public:
    /// Nothing keeps `style`.
    virtual std::optional<SpeakStyle> chatStyle(const QString& name, MessageMode mode,
                                                const SpeakStyle& style) const = 0;

protected:
    ~ChatStyler() = default;
};

} // namespace velmo
