#pragma once

#include "client_entergame/cards.h"
#include "client_entergame/login_queue.h"

namespace velmo::entergame {

class EnterGame;

/// The characters of the account, and the way into the world of one of them.
class CharacterList : public QObject {
    Q_OBJECT

public:
    explicit CharacterList(EnterGame& module);
    void terminate();

    /// Builds the window, hidden.
    void create(std::vector<CharacterRecord> characters, const AccountRecord& account);
    Q_INVOKABLE void destroy();
    Q_INVOKABLE void show();
    /// With `showLogin`, the login window comes back unless a game is running.
    Q_INVOKABLE void hide(bool showLogin = false);
    /// Shows it unless it is empty.
    Q_INVOKABLE void showAgain();
    Q_INVOKABLE bool isVisible() const { return m_window.isVisible(); }
    /// In the login queue.
    bool isWaiting() const { return m_queue.isOpen(); }

    /// Enters the world with the chosen character, leaving a running game first.
    Q_INVOKABLE void doLogin();
    Q_INVOKABLE void destroyLoadBox() { m_loadBox.destroy(); }
    Q_INVOKABLE void cancelWait();

private:
    void listen();
    void showEntries(const QHash<QString, Card>& cards);
    void showAccount(const AccountRecord& account);
    void requestCards();
    /// Null when none is.
    const CharacterRecord* chosen() const;
    void enter(const CharacterRecord& character);
    /// The queue's turn has come.
    void resend();
    void tryLogin(const CharacterRecord& character, int attempt);
    void showError(const QString& title, const QString& text, Action then = {});

    EnterGame& m_module;
    LoginSession& m_session;
    LoginQueue m_queue;
    Widget m_window;
    Widget m_loadBox;
    Widget m_errorBox;
    Timer m_retry;
    Subscription m_cardRequest;
};

} // namespace velmo::entergame
