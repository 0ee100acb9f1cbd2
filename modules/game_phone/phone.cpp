/*
 * Runs the phone window as a frame around four apps: it opens the channel, passes messages to the
 * app they concern and shows one named view at a time. Opening is a round trip, since show() only
 * sends OPEN and present() is what makes the window visible. The apps share the title bar, the two
 * cards and a single pending confirmation, and setView resets all of these when the view changes.
 */
#include "game_phone/phone.h"

#include "client_topmenu/topmenu.h"
#include "game_phone/chats.h"
#include "game_phone/contacts.h"
#include "game_phone/houses.h"
#include "game_phone/market.h"
#include "game_phone/rules.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_phone, velmo::phone::Phone)

namespace velmo::phone {
namespace {

constexpr int OPCODE = 97;
constexpr auto HOTKEY = "Ctrl+Shift+T";
constexpr Millis ClockPeriod = 15s;

/// The views that stand in the layout, each a panel named after it.
const QStringList Views{"home", "chats", "conv", "members", "market", "sell", "houses", "contacts", "contactEdit"};

} // namespace

Phone::Phone(Client& client, const ModuleDescriptor& descriptor) : Module(client, descriptor) {}

// Defined here because the header only declares the app classes, and unique_ptr needs their full
// types to delete them.
Phone::~Phone() = default;

Widget PhoneApp::phoneWindow() const
{
    return m_phone.window();
}

// The window's callback runs wire(), which uses all four apps, so they must exist before anything
// makes the window.
void Phone::init()
{
    m_channel = scope().channel(OPCODE, MultiPart);
    m_window = scope().window("phone", [this](const Widget& window) { wire(window); });
    m_chats = std::make_unique<Chats>(*this);
    m_market = std::make_unique<Market>(*this);
    m_houses = std::make_unique<Houses>(*this);
    m_contacts = std::make_unique<Contacts>(*this);
    m_channel.on("HOME", [this](const Message& message) { showHome(message); });
    m_channel.on("CLOSE", [this](const Message&) { hide(); });
    m_channel.on("INFO", [this](const Message& message) {
        // A lookup answer with K in field 2 belongs to the contacts; one with any other value goes
        // to the chats.
        if (message.record().text(2) == u"K")
            m_contacts->showLookup(message.record());
        else
            m_chats->showLookup(message.record());
    });
    scope().onGameEnd([this] {
        hide();
        m_chats->forgetConversation();
    });
    scope().key(HOTKEY, [this] { toggle(); });
    module<topmenu::TopMenu>().addGameButton(scope(), {"phoneButton", format("Celular / Notebook.\nAtalho: %s", HOTKEY),
                                                       "images/topbutton", [this] { toggle(); }});
    scope().reopenAfterReload(m_window, "phone", m_channel);
}

void Phone::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window.onChange("visible", [this] { startClock(); });
    window["homeButton"].onClick([this] { setView("home"); });
    window["backButton"].onClick([this] { goBack(); });
    window["cardCancel"].onClick([this] { hideCards(); });
    window["optionsCancel"].onClick([this] { hideCards(); });
    wireHome(window);
    m_chats->wire(window);
    m_market->wire(window);
    m_houses->wire(window);
    m_contacts->wire(window);
    // With no colour given, this puts the stored theme on the newly made window.
    applyTheme(std::nullopt);
    drawDevice();
    setView("home");
}

void Phone::show()
{
    if (game().isOnline())
        m_channel.send("OPEN");
}

void Phone::hide()
{
    m_window.hide();
}

void Phone::toggle()
{
    m_window.isVisible() ? hide() : show();
}

void Phone::openContactEdit(qint64 id, bool isNew)
{
    m_contacts->openSheet(id, isNew);
}

void Phone::present()
{
    m_window.show();
}

void Phone::setView(const QString& name, const QString& title, const QString& action, Action onAction)
{
    const Widget window = m_window.widget();
    m_view = name;
    // A view's panel is its name plus "View", as "chats" gives "chatsView". A name missing from
    // Views would hide them all.
    for (const QString& view : Views)
        window[view + "View"].setVisible(view == name);
    window["backButton"].setVisible(name != u"home");
    window["titleLabel"].setText(title.isEmpty() ? "Inicio" : title);
    const Widget button = window["titleAction"].setVisible(!action.isEmpty()).setText(action);
    button.onClick(std::move(onAction));
    hideCards();
    cancelConfirm();
}

// An open card takes the first press, and the next one leaves the view. The four nested views go
// back through their app, which may have to ask the server first; the others go straight home.
void Phone::goBack()
{
    const Widget window = m_window.widget();
    if (window["lookupCard"].isShown() || window["optionsCard"].isShown())
        return hideCards();
    if (m_view == u"conv")
        return m_chats->leaveConversation();
    if (m_view == u"members")
        return m_chats->leaveMembers();
    if (m_view == u"sell")
        return m_market->open();
    if (m_view == u"contactEdit")
        return m_contacts->open();
    setView("home");
}

void Phone::confirmClick(const Widget& button, const QString& key, const QString& caption, const Action& action)
{
    if (m_confirm && m_confirm->key == key) {
        // The pending state is cleared before the action runs, because the action may call setView
        // or ask for a confirmation of its own.
        const Pending pending = *std::exchange(m_confirm, std::nullopt);
        pending.button.setText(pending.caption);
        action();
        return;
    }
    // The old caption comes back before button.text() is read. Otherwise, with two keys on one
    // button, the question would be saved as its caption.
    cancelConfirm();
    m_confirm = Pending{key, button, button.text()};
    button.setText(caption);
}

// Call this each time a row is drawn. If K5 is pending on the first row and the list now gives
// that row to K7, the row is unlinked and reads its plain caption; when K5 is drawn on the second
// row, it is linked there and still reads the question.
void Phone::confirmable(const Widget& button, const QString& key, const QString& caption, const QString& confirmation,
                        Action action)
{
    // Without this, a later cancelConfirm would write the old caption on a row that now shows
    // another record.
    if (m_confirm && m_confirm->button == button && m_confirm->key != key)
        m_confirm->button = {};
    const bool armed = m_confirm && m_confirm->key == key;
    if (armed)
        m_confirm->button = button;
    button.setText(armed ? confirmation : caption);
    button.onClick([this, button, key, confirmation, action = std::move(action)] {
        confirmClick(button, key, confirmation, action);
    });
}

void Phone::cancelConfirm()
{
    if (const std::optional<Pending> pending = std::exchange(m_confirm, std::nullopt))
        pending->button.setText(pending->caption);
}

void Phone::showOptions(const QString& title, const std::vector<Option>& options)
{
    cancelConfirm();
    const Widget window = m_window.widget();
    window["lookupCard"].hide();
    window["optionsTitle"].setText(title);
    // The card has three buttons: two options hide the third, and a fourth option would not be
    // drawn.
    for (int at = 0; at < 3; ++at) {
        const Widget button = window[format("option%d", at + 1)];
        if (at >= std::ssize(options)) {
            button.hide();
            continue;
        }
        const Option& option = options[at];
        button.show().setText(option.caption).set("risky", option.danger);
        // The option is copied, as the caller's list may be gone by the click. The key joins
        // position and title, so the second option of "Ana" is "O2Ana".
        button.onClick([this, button, option, key = format("O%d%s", at + 1, title)] {
            const Action run = [this, action = option.action] {
                // Hiding comes first, so a card opened by the action stays open.
                hideCards();
                action();
            };
            if (option.danger)
                confirmClick(button, key, "Clique de novo: " + option.caption, run);
            else
                run();
        });
    }
    window["optionsCard"].show().raise();
}

void Phone::hideCards()
{
    const Widget window = m_window.widget();
    window["lookupCard"].hide();
    window["optionsCard"].hide();
}

void Phone::setChatBadge(qint64 count)
{
    const QString text = badgeText(count);
    m_window["appChat"]["badge"].setVisible(!text.isEmpty()).set("text", text);
}

void Phone::takeMyId(const Record& record, int field)
{
    // A record without the number leaves the last known ID in place.
    if (const std::optional<qint64> id = record.optionalNumber(field))
        m_myId = *id;
}

void Phone::applyTheme(const std::optional<QString>& color)
{
    // A colour that cannot be parsed keeps the current one.
    if (color)
        m_theme = Color::parse(*color).value_or(m_theme);
    m_window.widget().set("accent", m_theme);
}

void Phone::startClock()
{
    // A hidden phone keeps no tick waiting, so nothing of it outlives the game.
    if (!m_window.isVisible())
        return m_clock.cancel();
    // A tick already waiting is left alone, since a second call would start a second chain of
    // ticks.
    if (!m_clock.active())
        tickClock();
}

void Phone::tickClock()
{
    if (!m_window.isVisible())
        return;
    m_window["clockLabel"].setText(scheduler().wallClock().toString("HH:mm"));
    // Each tick books the next, so the label can trail the minute by up to 15 seconds.
    m_clock = scope().after(ClockPeriod, [this] { tickClock(); });
}

} // namespace velmo::phone
