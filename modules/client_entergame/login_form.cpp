#include "client_entergame/login_form.h"

#include "engine/core/application.h"
#include "engine/net/credential_cipher.h"
#include "gamelib/versions.h"

namespace velmo::entergame {
namespace {

constexpr int DefaultVersion = 1074;
constexpr int FirstVersionWithToken = 1072;
constexpr int FirstVersionStayingLogged = 1074;
constexpr Millis RelayoutDelay = 50ms;

int orElse(int value, int fallback)
{
    return value != 0 ? value : fallback;
}

} // namespace

LoginForm::LoginForm(Module& module)
    : m_module(module), m_window(module.scope().create("entergame", module.ui().root()).hide())
{
    m_window["clientComboBox"].set("options", supportedClientNames()).onChoice([this](int) {
        onClientVersionChange();
    });
    m_window["footerLabel"].setText(format("%s v%s", Application::name, Application::version()));
    restore();
    if (module.isPhone())
        followScreen();
}

void LoginForm::restore()
{
    const Settings& settings = m_module.settings();
    setAccountName(settings.text("account"));
    setPassword(settings.text("password"));
    m_window["autoLoginBox"].setChecked(settings.boolean("autologin"));
    m_window["stayLoggedBox"].setChecked(settings.boolean("staylogged"));
    setServer(settings.text("host"), orElse(settings.integer("port"), Config::VELMO_PORTA),
              orElse(settings.integer("client-version"), DefaultVersion));
    onClientVersionChange(true);
}

void LoginForm::followScreen()
{
    layoutCelular();
    const Action relayout = m_module.scope().coalesce(
        [this] {
            if (!m_module.game().isOnline())
                layoutCelular();
        },
        RelayoutDelay);
    for (const char* side : {"width", "height"})
        m_module.scope().own(m_module.ui().root().watch(side, relayout));
    // The device may have been turned during the game.
    m_module.scope().onGameEnd(relayout);
}

void LoginForm::layoutCelular()
{
    const QSize screen = m_module.ui().root().size();
    if (screen.height() > screen.width())
        return layoutCelularEmPe();
    m_window.set("form", "landscape");
}

void LoginForm::readInto(LoginSession& session) const
{
    session.account = m_window["accountNameTextEdit"].text();
    session.password = m_window["accountPasswordTextEdit"].text();
    session.authenticatorToken = m_window["authenticatorTokenTextEdit"].text();
    session.stayLogged = m_window["stayLoggedBox"].isChecked();
    session.host = m_window["serverHostTextEdit"].text();
    session.port = m_window["serverPortTextEdit"].text().toInt();
}

void LoginForm::setAccountName(const QString& enciphered)
{
    const QString account = m_module.client().cipher().decrypt(enciphered);
    m_window["accountNameTextEdit"].setText(account).set("cursorPosition", int(account.size()));
    m_window["rememberPasswordBox"].setChecked(!account.isEmpty());
}

void LoginForm::setPassword(const QString& enciphered)
{
    m_window["accountPasswordTextEdit"].setText(m_module.client().cipher().decrypt(enciphered));
}

void LoginForm::clearCredentials()
{
    for (const char* field : {"accountNameTextEdit", "accountPasswordTextEdit", "authenticatorTokenTextEdit"})
        m_window[field].setText({});
    m_window["accountNameTextEdit"].focus();
}

void LoginForm::setUniqueServer(const QString& host, int port, int version, int width, int height)
{
    setServer(host, port, version);
    m_window["authenticatorTokenTextEdit"].setText({});
    m_window["stayLoggedBox"].setChecked(false);
    showTokenRow(false);
    showStayLoggedRow(false);
    m_window["serverFields"].hide();
    m_window.set("desktopWidth", width).set("desktopHeight", height);
}

void LoginForm::setDefaultServer(const QString& host, int port, int version)
{
    if (m_window["serverHostTextEdit"].text() == host)
        return;
    setServer(host, port, version);
    clearCredentials();
}

void LoginForm::setServer(const QString& host, int port, int version)
{
    m_window["serverHostTextEdit"].setText(host);
    m_window["serverPortTextEdit"].setText(QString::number(port));
    selectVersion(version);
}

void LoginForm::selectVersion(int version)
{
    if (const qsizetype index = supportedClientNames().indexOf(QString::number(version)); index >= 0)
        m_window["clientComboBox"].setCurrentIndex(int(index));
}

void LoginForm::onClientVersionChange(bool first)
{
    toggleAuthenticatorToken(clientVersion(), first);
    toggleStayLoggedBox(clientVersion(), first);
}

void LoginForm::toggleAuthenticatorToken(int version, bool first)
{
    const int heightBefore = m_window.layOut().height();
    const QPoint place = m_window.position();
    showTokenRow(version >= FirstVersionWithToken);
    keepLowerEdge(heightBefore, place, first);
}

void LoginForm::toggleStayLoggedBox(int version, bool first)
{
    const int heightBefore = m_window.layOut().height();
    const QPoint place = m_window.position();
    showStayLoggedRow(version >= FirstVersionStayingLogged);
    keepLowerEdge(heightBefore, place, first);
}

void LoginForm::keepLowerEdge(int heightBefore, QPoint place, bool first)
{
    if (const int growth = m_window.layOut().height() - heightBefore; growth != 0 && !first)
        m_window.placeInsideParent(place - QPoint(0, growth));
}

void LoginForm::showTokenRow(bool on)
{
    m_window["authenticatorTokenLabel"].setOn(on);
    m_window["authenticatorTokenTextEdit"].setOn(on);
}

} // namespace velmo::entergame
