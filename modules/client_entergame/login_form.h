#pragma once

#include "gamelib/login_session.h"
#include "gamelib/module.h"

namespace velmo::entergame {

/// The login window's fields and its shapes.
class LoginForm {
public:
    explicit LoginForm(Module& module);

    const Widget& window() const { return m_window; }

    /// Copies the account, the password and the server.
    void readInto(LoginSession& session) const;
    int clientVersion() const { return m_window["clientComboBox"].text().toInt(); }
    bool remembersPassword() const { return m_window["rememberPasswordBox"].isChecked(); }
    bool logsInAutomatically() const { return m_window["autoLoginBox"].isChecked(); }

    /// Both take an enciphered text.
    void setAccountName(const QString& enciphered);
    void setPassword(const QString& enciphered);
    void clearCredentials();

    void setUniqueServer(const QString& host, int port, int version, int width, int height);
    void setDefaultServer(const QString& host, int port, int version);

    /// The phone's card: upright when the screen is.
    void layoutCelular();
    void layoutCelularEmPe() { m_window.set("form", "portrait"); }

    /// The version-dependent rows; after the first evaluation the window keeps its lower edge.
    void onClientVersionChange(bool first = false);
    void toggleAuthenticatorToken(int version, bool first);
    void toggleStayLoggedBox(int version, bool first);

private:
    void restore();
    void followScreen();
    void setServer(const QString& host, int port, int version);
    void selectVersion(int version);
    void showTokenRow(bool on);
    void showStayLoggedRow(bool on) { m_window["stayLoggedBox"].setOn(on); }
    void keepLowerEdge(int heightBefore, QPoint place, bool first);

    Module& m_module;
    Widget m_window;
};

} // namespace velmo::entergame
