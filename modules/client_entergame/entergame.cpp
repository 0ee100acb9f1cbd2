#include "client_entergame/entergame.h"

#include "client_entergame/known_servers.h"
#include "client_topmenu/topmenu.h"
#include "engine/core/application.h"
#include "engine/net/credential_cipher.h"
#include "engine/ui/graphics.h"
#include "engine/world/features.h"
#include "game_things/game_things.h"
#include "gamelib/gamelib.h"
#include "gamelib/versions.h"

VELMO_MODULE(client_entergame, velmo::entergame::EnterGame)

namespace velmo::entergame {
namespace {

constexpr int WindowWidth = 340;

} // namespace

void EnterGame::init()
{
    m_form.emplace(*this);
    wireWindow();
    addButtons();
    setUniqueServer(client().config().host, client().config().port, Config::VELMO_VERSAO, WindowWidth);
    scope().onGameStart([this] { hide(); });

    m_characterList.emplace(*this);
    if (client().application().isRunning() && !game().isOnline())
        openWindow();
}

void EnterGame::terminate()
{
    m_connection.reset();
    m_characterList->terminate();
}

void EnterGame::wireWindow()
{
    const Widget& window = m_form->window();
    window.set("topInset", module<topmenu::TopMenu>().getTopMenu().height());
    window.onEnter([this] { doLogin(); });
    window["loginButton"].onClick([this] { doLogin(); });
    window["createAccountButton"].onClick([this] { openSite("account/create"); });
    window["recoverButton"].onClick([this] { openSite("account/recover"); });
    window["serverListButton"].onClick([this] {
        if (auto* servers = service<KnownServers>())
            servers->show();
    });
}

void EnterGame::addButtons()
{
    auto& bar = module<topmenu::TopMenu>();
    bar.addLeftButton(scope(), {"enterGameButton", tr("Login") + " (Ctrl + G)", "/images/topbuttons/login",
                                [this] { openWindow(); }});
    m_motdButton = bar.addLeftButton(
        scope(), {"motdButton", tr("Message of the day"), "/images/topbuttons/motd", [this] { displayMotd(); }});
    disableMotd();
    scope().key("Ctrl+G", [this] { openWindow(); });
}

LoginSession& EnterGame::session() const
{
    return lib().loginSession();
}

void EnterGame::firstShow()
{
    show();
    const auto remembers = [this](const char* key) {
        return !client().cipher().decrypt(settings().text(key)).isEmpty();
    };
    if (settings().text("host").isEmpty() || !remembers("account") || !remembers("password")
        || !settings().boolean("autologin"))
        return;
    scope().defer([this] {
        if (settings().boolean("autologin"))
            doLogin();
    });
}

void EnterGame::show()
{
    if (!m_loadBox)
        m_form->window().present();
}

void EnterGame::openWindow()
{
    if (game().isOnline())
        m_characterList->show();
    else if (!game().isLoggingIn() && !m_characterList->isVisible() && !m_characterList->isWaiting())
        show();
}

void EnterGame::doLogin()
{
    m_form->readInto(session());
    hide();
    if (game().isOnline())
        return endWithBox(tr("Login Error"), tr("Cannot login while already in game."));

    const int version = m_form->clientVersion();
    settings().set("host", session().host);
    settings().set("port", session().port);
    settings().set("client-version", version);

    prepareConnection();
    m_loadBox.destroy();
    m_loadBox = scope().cancelBox(tr("Please wait"), tr("Connecting to login server..."), [this] {
        m_connection->cancelLogin();
        show();
    });

    game().features().setClientVersion(version);
    if (!module<things::GameThings>().isLoaded()) {
        m_loadBox.destroy();
        return show();
    }
    game().features().protocolVersion = getClientProtocolVersion(version);
    lib().loginKeys().chooseRsa(session().host);
    const LoginSession& login = session();
    m_connection->login(login.host, login.port, login.account, login.password, login.authenticatorToken,
                        login.stayLogged);
}

void EnterGame::prepareConnection()
{
    const Graphics& graphics = ui().graphics();
    m_connection = std::make_unique<ProtocolLogin>(
        ProtocolLogin::Services{scheduler(), game().features(), client().things(), client().translator(),
                                graphics.vendor, graphics.renderer, graphics.version});
    // The key of an earlier account must not open the world for this one.
    session().sessionKey.clear();

    m_connection->onLoginError = [this](const QString& text) {
        clearAccountFields();
        endWithBox(tr("Login Error"), text);
    };
    m_connection->onMotd = [this](const QString& text) { onMotd(text); };
    m_connection->onSessionKey = [this](const QString& key) { session().sessionKey = key; };
    m_connection->onCharacterList = [this](const CharacterListReply& reply) { onCharacterList(reply); };
    m_connection->onUpdateNeeded = [this](const QString&) {
        endWithBox(tr("Update needed"), tr("Your client needs updating, try redownloading it."));
    };
}

void EnterGame::endWithBox(const QString& title, const QString& text)
{
    m_loadBox.destroy();
    scope().errorBox(title, text, [this] { show(); });
}

void EnterGame::onMotd(const QString& text)
{
    session().motdNumber = parseNumber(text.section('\n', 0, 0));
    session().motdMessage = text.section('\n', 1);
}

void EnterGame::onCharacterList(CharacterListReply reply)
{
    rememberAccount();
    m_loadBox.destroy();
    for (CharacterRecord& character : reply.characters) {
        if (character.previewState.value_or(int(PreviewState::Default)) != int(PreviewState::Default))
            character.worldName += ", Preview";
    }
    // There is one built-in layout, so the one that the server names is never loaded.
    m_characterList->create(reply.characters, reply.account);
    m_characterList->show();
}

void EnterGame::rememberAccount()
{
    settings().set("staylogged", session().stayLogged);
    QString account;
    QString password;
    if (m_form->remembersPassword()) {
        account = client().cipher().encrypt(session().account);
        password = client().cipher().encrypt(session().password);
        settings().set("account", account);
        settings().set("password", password);
        settings().set("autologin", m_form->logsInAutomatically());
    } else {
        clearAccountFields();
    }
    if (auto* servers = service<KnownServers>()) {
        servers->add(session().host, QString::number(session().port), game().features().clientVersion());
        servers->setServerAccount(session().host, account);
        servers->setServerPassword(session().host, password);
    }
}

void EnterGame::clearAccountFields()
{
    m_form->clearCredentials();
    settings().remove("account");
    settings().remove("password");
}

void EnterGame::setUniqueServer(const QString& host, int port, int version, int width, int height)
{
    m_form->setUniqueServer(host, port, version, width, height);
}

void EnterGame::setDefaultServer(const QString& host, int port, int version)
{
    m_form->setDefaultServer(host, port, version);
}

QString EnterGame::getSiteUrl() const
{
    QString url = client().config().siteUrl;
    if (Application::isBrowser() && url.startsWith("http:"))
        url.insert(4, 's');
    return url.isEmpty() || url.endsWith('/') ? url : url + '/';
}

void EnterGame::openSite(const QString& page)
{
    client().application().openUrl(getSiteUrl() + page);
}

void EnterGame::displayMotd()
{
    if (!m_motdBox)
        m_motdBox = scope().infoBox(tr("Message of the day"), session().motdMessage);
}

} // namespace velmo::entergame
