/*
 * Shows the account's characters and takes the chosen one into the game. The characters live in
 * the login session; `create` stores them there and fills the rows, which are filled again when
 * the web cards arrive. A login runs from `doLogin` or `resend` through `enter` to `tryLogin`, and
 * the game's signals then lead on to the game, the queue or an error box.
 */
#include "client_entergame/character_list.h"

#include "client_entergame/character_entry.h"
#include "client_entergame/entergame.h"
#include "engine/core/application.h"
#include "engine/net/http.h"
#include "gamelib/gamelib.h"

namespace velmo::entergame {
namespace {

// Attempts 1 to 50 have 49 delays of 100 ms between them, so a logout gets about 4.9 s to finish.
constexpr int MaxAttempts = 50;
constexpr Millis RetryDelay = 100ms;
constexpr Millis CardTimeout = 10s;

int lastUsedIndex(const std::vector<CharacterRecord>& characters, const Settings& settings)
{
    // Both name and world must match, as the same name may exist on two worlds. Without a match
    // the answer is 0, even for an empty list, which the caller must handle itself.
    const auto found = std::ranges::find_if(characters, [&](const CharacterRecord& character) {
        return character.name == settings.text("last-used-character")
               && character.worldName == settings.text("last-used-world");
    });
    return found == characters.end() ? 0 : int(found - characters.begin());
}

} // namespace

CharacterList::CharacterList(EnterGame& module)
    : m_module(module), m_session(module.lib().loginSession()),
      m_queue(
          module, [this] { resend(); }, [this] { cancelWait(); })
{
    listen();
    // A session that already has characters, as after a module reload, gets its window back
    // without a new login.
    if (!m_session.characters)
        return;
    create(*m_session.characters, m_session.characterAccount);
    if (!module.game().isOnline())
        showAgain();
}

void CharacterList::terminate()
{
    // A standing load box means that a login is under way, which must not go on without this list.
    if (m_loadBox)
        m_module.game().cancelLogin();
}

void CharacterList::listen()
{
    Game& game = m_module.game();
    ModuleScope& scope = m_module.scope();
    scope.on(game.loginError, [this](const QString& text) { showError(m_module.tr("Login Error"), text); });
    scope.on(game.loginTokenRequested, [this] {
        // Leads to the login form rather than the list, because a new token has to be entered
        // there.
        showError(m_module.tr("Two-Factor Authentification"),
                  "A new authentification token is required.\nPlease login again.", [this] { m_module.show(); });
    });
    scope.on(game.connectionError, [this](int code, bool connecting) {
        showError(m_module.tr("Connection Error"), networkErrorText(m_module.client().translator(), code, connecting));
    });
    scope.on(game.updateNeeded, [this] {
        showError(m_module.tr("Update needed"), m_module.tr("Enter with your account again to update your client."));
    });
    scope.on(game.loginWait, [this](const QString& text, int seconds) {
        // The queue's window takes over from the load box; it ends in `resend` or `cancelWait`.
        destroyLoadBox();
        m_queue.open(text, std::chrono::seconds(seconds));
    });
    scope.on(game.started, [this] {
        destroyLoadBox();
        hide();
    });
    scope.on(game.ended, [this] { showAgain(); });
}

// The list is taken by value because the constructor passes the session's own, which is
// overwritten here.
void CharacterList::create(std::vector<CharacterRecord> characters, const AccountRecord& account)
{
    m_window.destroy();
    m_window = m_module.scope().create("characterlist", m_module.ui().root()).hide();
    m_window.onEnter([this] { doLogin(); }).onClose([this] { hide(true); });
    m_window["buttonOk"].onClick([this] { doLogin(); });
    m_window["buttonCancel"].onClick([this] { hide(true); });

    m_session.characters = std::move(characters);
    m_session.characterAccount = account;
    // The rows appear at once without cards, so a slow or failing web site does not hold up the
    // login.
    showEntries({});
    showAccount(account);
    requestCards();

    const Widget list = m_window["characters"];
    // An empty list needs -1, since `lastUsedIndex` would name a row that does not exist.
    list.setCurrentIndex(m_session.characters->empty() ? -1
                                                       : lastUsedIndex(*m_session.characters, m_module.settings()));
    // Put off by a turn and laid out first, because the position of a new row is not settled
    // before that.
    m_module.scope().defer([list] { list.layOut().call("reveal", {list.currentIndex()}); });
}

void CharacterList::showEntries(const QHash<QString, Card>& cards)
{
    m_window["characters"].setRows(*m_session.characters,
                                   [this, cards](const Widget& entry, const CharacterRecord& character) {
                                       // Folded as `readCards` folds its keys; a character without
                                       // a card gets null.
                                       const auto card = cards.find(character.name.toCaseFolded());
                                       showCharacter(entry, character, card == cards.end() ? nullptr : &*card);
                                       entry.onDoubleClick([this] { doLogin(); });
                                   });
}

void CharacterList::showAccount(const AccountRecord& account)
{
    QString text = subscriptionText(account);
    if (account.status == AccountStatus::Frozen)
        text += m_module.tr(" (Frozen)");
    else if (account.status == AccountStatus::Suspended)
        text += m_module.tr(" (Suspended)");
    m_window["accountStatusLabel"].setText(text).setOn(endsSoon(account));
}

void CharacterList::requestCards()
{
    // A late reply to the earlier request would otherwise fill the new list with the old list's
    // cards.
    m_cardRequest.cancel();
    const QString site = m_module.getSiteUrl();
    if (site.isEmpty() || m_session.characters->empty())
        return;
    // In a browser the path is relative to the page's own origin: `/velmo_api/chars.php`.
    const QString url = cardsUrl(Application::isBrowser() ? "/" : site, *m_session.characters);
    m_cardRequest = m_module.client().http().get(url, CardTimeout, [this](const HttpReply& reply) {
        // On failure the rows keep what they show. The window is checked because it may have been
        // destroyed while the request ran.
        if (!reply.error.isEmpty())
            log::warning("[velmo] cartoes dos personagens: %s", reply.error);
        else if (m_window)
            showEntries(readCards(QString::fromUtf8(reply.body)));
    });
}

void CharacterList::destroy()
{
    hide(true);
    m_window.destroy();
}

void CharacterList::show()
{
    // The list must not come up over a box that still needs an answer; `showAgain` also passes
    // through here.
    if (!m_loadBox && !m_errorBox)
        m_window.present();
}

void CharacterList::hide(bool showLogin)
{
    m_window.hide();
    // Closing the list during a game must not bring up the login form.
    if (showLogin && !m_module.game().isOnline())
        m_module.show();
}

void CharacterList::showAgain()
{
    if (m_window && m_session.characters && !m_session.characters->empty())
        show();
}

const CharacterRecord* CharacterList::chosen() const
{
    const int index = m_window ? m_window["characters"].currentIndex() : -1;
    // The pointer leads into the session's vector and holds only until `create` replaces that. An
    // index of -1, for no window or no selection, gives null.
    return index >= 0 && index < std::ssize(*m_session.characters) ? &(*m_session.characters)[size_t(index)] : nullptr;
}

void CharacterList::doLogin()
{
    const CharacterRecord* character = chosen();
    if (!character) {
        m_module.scope().errorBox(m_module.tr("Error"), m_module.tr("You must select a character to login!"));
        return;
    }
    enter(*character);
}

void CharacterList::enter(const CharacterRecord& character)
{
    hide();
    // A retry still pending from an earlier choice would otherwise log in a second character.
    m_retry.cancel();
    tryLogin(character, 1);
}

void CharacterList::resend()
{
    // Reads the selection anew, so a character picked during the wait is the one sent.
    if (const CharacterRecord* character = chosen())
        return enter(*character);
    // The list has changed under the queue: with nobody to send, the player chooses again.
    if (m_window && m_session.characters && !m_session.characters->empty())
        show();
    else
        m_module.show();
}

void CharacterList::tryLogin(const CharacterRecord& character, int attempt)
{
    Game& game = m_module.game();
    if (game.isOnline()) {
        // Only the first attempt asks for the logout; the later ones just look whether it is done.
        if (attempt == 1)
            game.safeLogout();
        // `[=]` copies the record itself although the parameter is a reference, so the retry
        // survives a change of the list.
        if (attempt < MaxAttempts)
            m_retry = m_module.scope().after(RetryDelay, [=, this] { tryLogin(character, attempt + 1); });
        return;
    }

    hide();
    game.loginWorld({m_session.account, m_session.password, character.worldName, character.worldIp, character.worldPort,
                     character.name, m_session.authenticatorToken, m_session.sessionKey});
    destroyLoadBox();
    m_loadBox =
        m_module.scope().cancelBox(m_module.tr("Please wait"), m_module.tr("Connecting to game server..."), [this] {
            m_module.game().cancelLogin();
            show();
        });
    // Saved when the login is sent, not when it succeeds, so the same character is preselected
    // after a failure too.
    m_module.settings().set("last-used-character", character.name);
    m_module.settings().set("last-used-world", character.worldName);
}

void CharacterList::cancelWait()
{
    m_queue.close();
    destroyLoadBox();
    showAgain();
}

void CharacterList::showError(const QString& title, const QString& text, Action then)
{
    // The connection attempt is over, and a newer error replaces the one on screen. Without an
    // action of its own, the box leads back to the list.
    destroyLoadBox();
    m_errorBox.destroy();
    m_errorBox = m_module.scope().errorBox(
        title, text, then ? std::move(then) : [this] { showAgain(); });
}

} // namespace velmo::entergame
