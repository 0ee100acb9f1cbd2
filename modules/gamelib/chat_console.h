#pragma once

#include "engine/core/color.h"

#include <QString>

namespace velmo {

/// The chat console, for the modules that load before it.
class ChatConsole {
public:
    /// Nothing happens when no tab of that name is open.
    virtual void addText(const QString& text, Color color, const QString& tabName) = 0;
    /// As if the player had typed it into the current tab and confirmed it.
    virtual void sendMessage(const QString& text) = 0;
    /// Puts the text into the input line without sending it.
    virtual void setTextEditText(const QString& text) = 0;

    /// The context menu's chat entries.
    virtual void openPrivateChat(const QString& name) = 0;
    virtual bool hasOwnPrivateTab() const = 0;
    virtual void inviteToOwnChannel(const QString& name) = 0;
    virtual void excludeFromOwnChannel(const QString& name) = 0;
    virtual bool isIgnored(const QString& name) const = 0;
    virtual void addIgnoredPlayer(const QString& name) = 0;
    virtual void removeIgnoredPlayer(const QString& name) = 0;

protected:
    ~ChatConsole() = default;
};

} // namespace velmo
