/*
 * Runs the mail window's conversation with the server: the handlers set up in init() draw what
 * arrives, and the widgets wired in wire() send requests back. A list request changes nothing on
 * screen by itself; the page, tab and category move only when the LIST answer reaches showList().
 * The raw text of the last messages is stored in m_kept beside the parcel, so that reopen() can
 * replay them after a reload. Confirmation state and parcel are shared with the packing and
 * recipient code, which redraw through renderBasket().
 */
#include "game_mail/mail.h"

VELMO_MODULE(game_mail, velmo::mail::Mail)

namespace velmo::mail {
namespace {

constexpr int OPCODE = 99;

struct Tab {
    const char* token;
    const char* hint;
};

constexpr std::array<Tab, 4> Tabs{{
    {"TEAM", "Pokemons da sua equipe (os que estao fora da ball nao aparecem)."},
    {"PCP", "Pokemons guardados no seu PC."},
    {"PCI", "Itens guardados no seu PC."},
    {"BAG", "Itens da sua mochila."},
}};

QString hintOf(const QString& tab)
{
    const auto found =
        std::ranges::find_if(Tabs, [&tab](const Tab& each) { return tab == QLatin1StringView(each.token); });
    // An unknown tab gets an empty hint.
    return found == Tabs.end() ? QString() : found->hint;
}

} // namespace

void Mail::init()
{
    // The header gives m_kept an object of its own, so it can be dereferenced before the first
    // game start as well.
    scope().onGameStart([this] { m_kept = game().keptForGame<Kept>(); }, Order::Front);
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("OPEN", [this](const Message& message) {
        open(message.head());
        m_kept->opening = message.text();
    });
    m_channel.on("LIST", [this](const Message& message) {
        showList(message);
        m_kept->list = message.text();
    });
    m_channel.on("R", [this](const Message& message) {
        showRecipient(message.head());
        m_kept->recipient = message.text();
    });
    // The recipient stays, so another parcel can go to the same player. If the message brings no
    // balance, the last known one remains.
    m_channel.on("DONE", [this](const Message& message) {
        basket().clear();
        m_window["noteEdit"].setText({});
        m_kept->balance = message.head().number(2, m_kept->balance);
        disarm();
        renderBasket();
    });
    // Passing true keeps hide() from answering the server's close with another CLOSE.
    m_channel.on("CLOSE", [this](const Message&) { hide(true); });
    m_window = scope().window("mail", [this](const Widget& window) { wire(window); });
    scope().onGameEnd([this] {
        basket().clear();
        m_sendArmed = false;
    });
    scope().reopenAfterReload(m_window, "mail", [this] { reopen(); });
}

// Works from a copy, because open() empties the live parcel, list and recipient when the window is
// hidden, and also resets the balance to the one in the old opening message.
void Mail::reopen()
{
    // The server's messages are read again in their order; the parcel and the balance are the player's latest.
    const Kept kept = *m_kept;
    open(Message(kept.opening).head());
    if (kept.list)
        showList(Message(*kept.list));
    // Typed texts go in before the recipient is shown: an edit of the id field drops a recipient
    // that is already set.
    for (const auto& [field, text] : kept.typed)
        m_window[field].setText(text);
    if (kept.recipient)
        showRecipient(Message(*kept.recipient).head());
    *m_kept = kept;
    // The earlier calls drew the emptied parcel and the old balance, so the restored values need
    // another drawing.
    renderBasket();
}

void Mail::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    // Made with the window, so that it runs before the window goes.
    scope().onExit([this, window] {
        if (!game().isOnline())
            return;
        for (const char* field : {"rcptEdit", "noteEdit", "searchEdit"})
            m_kept->typed[field] = window[field].text();
    });
    // The search field is emptied first, since requestList() reads it while building the request.
    for (const Tab& tab : Tabs) {
        window[QString("tab") + tab.token].onClick([this, token = QString(tab.token)] {
            m_window["searchEdit"].setText({});
            requestList(token, 1, 0);
        });
    }
    window["searchButton"].onClick([this] { requestList(m_view.tab, 1, m_view.category); });
    window["searchEdit"].onEnter([this] { requestList(m_view.tab, 1, m_view.category); });
    // The page buttons get new ids here, and drawPosition() finds them by those. The handlers do
    // not check the page range; drawPosition() disables the buttons at the first and last page.
    window["prevPageButton"].setId("prevPage").onClick([this] {
        requestList(m_view.tab, m_view.page - 1, m_view.category);
    });
    window["nextPageButton"].setId("nextPage").onClick([this] {
        requestList(m_view.tab, m_view.page + 1, m_view.category);
    });
    window["rcptButton"].onClick([this] { requestRecipient(); });
    // The shown name belongs to the id that was looked up, so changing the text makes it stale.
    window["rcptEdit"].onEnter([this] { requestRecipient(); }).onEdit([this](const QString&) {
        if (m_recipient)
            dropRecipient();
    });
    window["clearButton"].onClick([this] {
        basket().clear();
        disarm();
        renderBasket();
    });
    window["sendButton"].onClick([this] { doSend(); });
    // Takes the window as an argument, as wire() reads m_window only inside handlers that run
    // later.
    drawEmptyRecipient(window);
}

void Mail::hide(bool fromServer)
{
    // A window that is already hidden sends no second CLOSE.
    if (!m_window.isVisible())
        return;
    m_window.hide();
    if (!fromServer)
        m_channel.send("CLOSE");
}

// For a visible window this only refreshes the id, fee, line limit and balance, leaving the parcel
// and list alone. A hidden window starts from scratch, on page 1 of the TEAM tab.
void Mail::open(const Record& record)
{
    m_ownId = record.number(2);
    m_fee = record.number(3);
    m_maxEntries = record.number(4, 30);
    m_kept->balance = record.number(5);
    m_window["myIdLabel"].setText(format("Seu ID: %d", m_ownId));
    if (!m_window.isVisible()) {
        basket().clear();
        m_kept->list.reset();
        m_kept->recipient.reset();
        m_recipient.reset();
        m_sendArmed = false;
        drawEmptyRecipient(m_window.widget());
        for (const char* field : {"rcptEdit", "noteEdit", "searchEdit"})
            m_window[field].setText({});
        m_view = {};
        m_cards.clear();
        m_window["catPanel"].clear();
        m_window["listHint"].setText({});
        drawPosition();
        drawCards();
    }
    // Comes after the fields and the reset, because the title, fee label and send button are built
    // from them.
    renderBasket();
    m_window.show();
}

void Mail::showList(const Message& message)
{
    ListPage page = ListPage::read(message, m_view.tab);
    // Set before the category buttons are filled, since they compare their index with
    // m_view.category.
    m_view = page.position;
    m_cards = std::move(page.cards);
    m_window["catPanel"].fill("MailCat", page.categories, [this](const Widget& button, const MailCategory& category) {
        const bool current = category.index == m_view.category;
        button.setText(category.label()).setTooltip(format("%s: %d", category.name, category.count));
        // The selected category is not marked empty even when its count is 0.
        button.setOn(current).set("empty", !current && category.count <= 0);
        button.onClick([this, index = category.index] { requestList("PCI", 1, index); });
    });
    m_window["listHint"].setText(m_cards.empty() ? "Nada encontrado aqui." : hintOf(m_view.tab));
    drawPosition();
    drawCards();
}

void Mail::drawPosition()
{
    for (const Tab& tab : Tabs)
        m_window[QString("tab") + tab.token].setOn(m_view.tab == QLatin1StringView(tab.token));
    m_window["catPanel"].setVisible(m_view.tab == u"PCI");
    m_window["pageLabel"].setText(format("Pagina %d de %d", m_view.page, m_view.pages));
    m_window["prevPage"].setEnabled(m_view.page > 1);
    m_window["nextPage"].setEnabled(m_view.page < m_view.pages);
}

void Mail::requestList(const QString& tab, qint64 page, qint64 category)
{
    m_channel.send("LIST", tab, page, mailSearch(m_window["searchEdit"].text()), category);
}

} // namespace velmo::mail
