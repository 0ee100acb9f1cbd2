#pragma once

#include "client_entergame/character_list.h"
#include "client_entergame/login_form.h"
#include "gamelib/protocol_login.h"

namespace velmo::entergame {

/// The login window and the way from it to the character list.
class EnterGame : public Module {
    Q_OBJECT
    Q_PROPERTY(QObject* CharacterList READ characterList CONSTANT)

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    CharacterList* characterList() { return &*m_characterList; }

    /// Shows the window, and logs in by itself when the player has asked for that.
    Q_INVOKABLE void firstShow();
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide() { m_form->window().hide(); }
    /// The character list while online, otherwise the login window.
    Q_INVOKABLE void openWindow();
    Q_INVOKABLE void doLogin();

    /// Both take an enciphered text.
    Q_INVOKABLE void setAccountName(const QString& enciphered) { m_form->setAccountName(enciphered); }
    Q_INVOKABLE void setPassword(const QString& enciphered) { m_form->setPassword(enciphered); }
    /// Also forgets the remembered account.
    Q_INVOKABLE void clearAccountFields();

    /// Fixes the server and hides its fields. With a height of 0 the window is as high as its contents.
    Q_INVOKABLE void setUniqueServer(const QString& host, int port, int version, int width = 236, int height = 0);
    Q_INVOKABLE void setDefaultServer(const QString& host, int port, int version);
    Q_INVOKABLE void setServerInfo(const QString& text) { m_form->window()["serverInfoLabel"].setText(text); }

    /// Ends in "/", unless there is no site.
    Q_INVOKABLE QString getSiteUrl() const;
    Q_INVOKABLE void openSite(const QString& page = {});

    Q_INVOKABLE void layoutCelular() { m_form->layoutCelular(); }
    Q_INVOKABLE void layoutCelularEmPe() { m_form->layoutCelularEmPe(); }
    Q_INVOKABLE void displayMotd();
    Q_INVOKABLE void disableMotd() { m_motdButton.hide(); }

    /// The rows that depend on the client version; the version list calls the first on every choice.
    Q_INVOKABLE void onClientVersionChange() { m_form->onClientVersionChange(); }
    Q_INVOKABLE void toggleAuthenticatorToken(int version, bool first = false)
    {
        m_form->toggleAuthenticatorToken(version, first);
    }
    Q_INVOKABLE void toggleStayLoggedBox(int version, bool first = false)
    {
        m_form->toggleStayLoggedBox(version, first);
    }

private:
    void wireWindow();
    void addButtons();
    LoginSession& session() const;
    void prepareConnection();
    void endWithBox(const QString& title, const QString& text);
    void onMotd(const QString& text);
    void onCharacterList(CharacterListReply reply);
    void rememberAccount();

    std::optional<LoginForm> m_form;
    std::optional<CharacterList> m_characterList;
    std::unique_ptr<ProtocolLogin> m_connection;
    Widget m_loadBox;
    Widget m_motdBox;
    Widget m_motdButton;
};

} // namespace velmo::entergame
