#pragma once

#include "gamelib/module.h"

namespace velmo::textmessage {

/// The server's text messages and the client's own notices, over the game screen.
class TextMessage : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    void displayMessage(MessageMode mode, const QString& text);
    Q_INVOKABLE void displayMessage(int mode, const QString& text) { displayMessage(MessageMode(mode), text); }
    Q_INVOKABLE void displayFailureMessage(const QString& text) { displayMessage(MessageMode::Failure, text); }
    Q_INVOKABLE void displayStatusMessage(const QString& text) { displayMessage(MessageMode::Status, text); }
    Q_INVOKABLE void displayGameMessage(const QString& text) { displayMessage(MessageMode::Game, text); }
    Q_INVOKABLE void displayBroadcastMessage(const QString& text) { displayMessage(MessageMode::Warning, text); }
    Q_INVOKABLE void displayPrivateMessage(const QString& text) { displayMessage(MessageMode::PrivateNotice, text); }
    Q_INVOKABLE void clearMessages();

    /// In milliseconds.
    Q_INVOKABLE qint64 calculateVisibleTime(const QString& text) const
    {
        return std::max<qint64>(100 * byteLength(text), 4000);
    }

private:
    Widget m_panel;
    /// By the id of the label that each one hides.
    std::map<QString, Timer> m_hideTimers;
};

} // namespace velmo::textmessage
