#pragma once

#include "client_entergame/cards.h"
#include "client_entergame/login_queue.h"

namespace velmo::entergame {

class EnterGame;

/// The characters of the account, and the way into the world of one of them.
class CharacterList {
public:
    explicit CharacterList(EnterGame& module);
    void terminate();

    /// Builds the window, hidden.
    void create(std::vector<CharacterRecord> characters, const AccountRecord& account);
    void destroy();
    void show();
    /// With `showLogin`, the login window comes back unless a game is running.
    void hide(bool showLogin = false);
    /// Shows it unless it is empty.
    void showAgain();
    bool isVisible() const { return m_window.isVisible(); }
    /// In the login queue.
    bool isWaiting() const { return m_queue.isOpen(); }

    /// Enters the world with the chosen character, leaving a running game first.
    void doLogin();
    void destroyLoadBox() { m_loadBox.destroy(); }
    void cancelWait();

private:
    void listen();
    void showEntries(const QHash<QString, Card>& cards);
    void showAccount(const AccountRecord& account);
    void requestCards();
    /// Null when none is.
    const CharacterRecord* chosen() const;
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
