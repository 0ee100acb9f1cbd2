#include "game_mail/mail.h"

#include "engine/core/resources.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/digits.h"
#include "gamelib/formatting.h"
#include "gamelib/goods.h"
#include "gamelib/player_market_offer.h"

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

constexpr Color NeutralAvatar = Color::rgb(0x24415f);
constexpr Color FoundAvatar = Color::rgb(0x2e7d4a);

QString hintOf(const QString& tab)
{
    const auto found =
        std::ranges::find_if(Tabs, [&tab](const Tab& each) { return tab == QLatin1StringView(each.token); });
    return found == Tabs.end() ? QString() : found->hint;
}

QString initialOf(const QString& name)
{
    const auto letter = std::ranges::find_if(name, [](QChar character) { return character.isLetter(); });
    return letter == name.end() ? "?" : QString(*letter).toUpper();
}

} // namespace

void Mail::init()
{
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("OPEN", [this](const Message& message) { open(message.head()); });
    m_channel.on("LIST", [this](const Message& message) { showList(message); });
    m_channel.on("R", [this](const Message& message) { showRecipient(message.head()); });
    m_channel.on("DONE", [this](const Message& message) {
        m_basket.clear();
        m_window["noteEdit"].setText({});
        m_balance = message.head().number(2, m_balance);
        disarm();
        renderBasket();
    });
    m_channel.on("CLOSE", [this](const Message&) { hide(true); });
    m_window = scope().window("mail", [this](const Widget& window) { wire(window); });
    scope().onGameEnd([this] {
        m_basket.clear();
        m_sendArmed = false;
    });
}

void Mail::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    for (const Tab& tab : Tabs) {
        window[QString("tab") + tab.token].onClick([this, token = QString(tab.token)] {
            m_window["searchEdit"].setText({});
            requestList(token, 1, 0);
        });
    }
    window["searchButton"].onClick([this] { requestList(m_view.tab, 1, m_view.category); });
    window["searchEdit"].onEnter([this] { requestList(m_view.tab, 1, m_view.category); });
    window["prevPageButton"].setId("prevPage").onClick([this] {
        requestList(m_view.tab, m_view.page - 1, m_view.category);
    });
    window["nextPageButton"].setId("nextPage").onClick([this] {
        requestList(m_view.tab, m_view.page + 1, m_view.category);
    });
    window["rcptButton"].onClick([this] { requestRecipient(); });
    window["rcptEdit"].onEnter([this] { requestRecipient(); }).onEdit([this](const QString&) {
        if (m_recipient)
            dropRecipient();
    });
    window["clearButton"].onClick([this] {
        m_basket.clear();
        disarm();
        renderBasket();
    });
    window["sendButton"].onClick([this] { doSend(); });
    drawEmptyRecipient(window);
}

void Mail::hide(bool fromServer)
{
    if (!m_window.isVisible())
        return;
    m_window.hide();
    if (!fromServer)
        m_channel.send("CLOSE");
}

void Mail::open(const Record& record)
{
    m_ownId = record.number(2);
    m_fee = record.number(3);
    m_maxEntries = record.number(4, 30);
    m_balance = record.number(5);
    m_window["myIdLabel"].setText(format("Seu ID: %d", m_ownId));
    if (!m_window.isVisible()) {
        m_basket.clear();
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
    renderBasket();
    m_window.show();
}

void Mail::showList(const Message& message)
{
    ListPage page = ListPage::read(message, m_view.tab);
    m_view = page.position;
    m_cards = std::move(page.cards);
    m_window["catPanel"].fill("MailCat", page.categories, [this](const Widget& button, const MailCategory& category) {
        const bool current = category.index == m_view.category;
        button.setText(category.label()).setTooltip(format("%s: %d", category.name, category.count));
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

void Mail::requestRecipient()
{
    if (const std::optional<qint64> id = firstNumber(m_window["rcptEdit"].text()))
        m_channel.send("RCPT", *id);
}

void Mail::showRecipient(const Record& record)
{
    const qint64 id = record.number(2);
    const Widget avatar = m_window["rcptAvatar"];
    if (id <= 0) {
        m_recipient.reset();
        avatar.set("letter", "?").setBackgroundColor(NeutralAvatar);
        m_window["rcptName"].setText(record.text(3, "Nao encontrado")).setColor(palette::failure);
        m_window["rcptInfo"].setText("Digite o ID do jogador.").setColor(palette::hint);
    } else {
        m_recipient = Recipient{id, record.text(3, "?")};
        avatar.set("letter", initialOf(m_recipient->name)).setBackgroundColor(FoundAvatar);
        m_window["rcptName"].setText(m_recipient->name).setColor(palette::white);
        const bool online = record.text(5) == u"1";
        m_window["rcptInfo"]
            .setText(format("ID %d  |  Lv %s  |  %s", id, record.text(4, "?"), online ? "online" : "offline"))
            .setColor(online ? palette::success : palette::quiet);
    }
    disarm();
    renderBasket();
}

void Mail::dropRecipient()
{
    m_recipient.reset();
    drawEmptyRecipient(m_window.widget());
    disarm();
    renderBasket();
}

void Mail::drawEmptyRecipient(const Widget& window)
{
    window["rcptAvatar"].set("letter", "?").setBackgroundColor(NeutralAvatar);
    window["rcptName"].setText("Ninguem escolhido").setColor(palette::quiet);
    window["rcptInfo"].setText("Digite o ID e clique em Buscar.").setColor(palette::hint);
}

void Mail::drawCards()
{
    m_window["grid"].setRows(m_cards, [this](const Widget& widget, const MailCard& card) { drawCard(widget, card); });
}

void Mail::drawCard(const Widget& widget, const MailCard& card)
{
    const MailBasketEntry& entry = card.entry;
    showGoods(widget, resources(), {entry.isPokemon, entry.name, entry.clientId}, PortraitFallback::Shiny);
    widget.setTooltip(entry.name);
    widget["name"].setText(entry.name);
    const bool packed = m_basket.find(entry.key()) != nullptr;
    widget.set("packed", packed);
    const Widget quantity = widget["qty"].setVisible(!entry.isPokemon);
    const Widget button = widget["addButton"];
    if (entry.isPokemon) {
        widget["sub"].setText("Lv " + entry.level + (card.iv >= 0 ? format("  |  IV %d%%", card.iv) : QString()));
        button.setEnabled(!packed).setText(packed ? "No pacote" : "+ Pacote");
    } else {
        const bool room = m_basket.left(entry) > 0;
        widget["sub"].setText("Tem: " + amountText(entry.maximum));
        button.setEnabled(room).setText(room ? "+ Pacote" : "No pacote");
        quantity.setText(QString::number(entry.maximum)).onEnter([button] { button.click(); });
    }
    button.onClick([this, card, quantity] { addToBasket(card, quantity.text()); });
}

void Mail::addToBasket(const MailCard& card, const QString& quantity)
{
    MailBasketEntry entry = card.entry;
    if (!entry.isPokemon)
        entry.count =
            std::clamp<qint64>(firstNumber(quantity).value_or(1), 1, std::max<qint64>(1, m_basket.left(entry)));
    if (m_basket.add(entry, m_maxEntries) == Parcel::Added::Full) {
        module<textmessage::TextMessage>().displayFailureMessage(
            format("A encomenda aceita no maximo %d linhas.", m_maxEntries));
        return;
    }
    disarm();
    renderBasket();
}

void Mail::renderBasket()
{
    m_window["basketList"].setRows(m_basket.lines(), [this](const Widget& row, const MailBasketEntry& line) {
        showGoods(row, resources(), {line.isPokemon, line.name, line.clientId}, PortraitFallback::Shiny);
        row["name"].setText(line.isPokemon ? format("%s  Lv %s", line.name, line.level)
                                           : format("%sx %s", amountText(line.count), line.name));
        row.setTooltip(line.source);
        row["removeButton"].onClick([this, key = line.key()] {
            m_basket.remove(key);
            disarm();
            renderBasket();
        });
    });
    m_window["basketTitle"].setText(format("ENCOMENDA (%d/%d)", m_basket.lines().size(), m_maxEntries));
    const bool ready = !m_basket.isEmpty() && m_recipient;
    const Widget fee = m_window["feeLabel"];
    const Widget send = m_window["sendButton"];
    if (m_fee <= 0) {
        send.setEnabled(ready).setTooltip({});
        fee.setText(m_recipient ? format("Para: %s (ID %d)", m_recipient->name, m_recipient->id)
                                : "Escolha o destinatario pelo ID.")
            .setColor(palette::quiet);
    } else {
        const bool enough = m_balance >= m_fee;
        fee.setText(format("Envio: %s gp  |  Banco: %s gp", amountText(m_fee), amountText(m_balance)))
            .setColor(enough ? palette::gold : palette::failure);
        send.setEnabled(ready && enough).setTooltip(enough ? "" : "Saldo insuficiente no banco para pagar o envio.");
    }
    if (!m_sendArmed)
        send.setText("Enviar encomenda");
    else if (m_fee > 0)
        send.setText(format("Confirmar (%s)", moneyText(m_fee, "GOLD")));
    else
        send.setText("Confirmar envio para " + (m_recipient ? m_recipient->name : QString()));
    drawCards();
}

void Mail::doSend()
{
    if (!m_recipient || m_basket.isEmpty())
        return;
    if (!std::exchange(m_sendArmed, !m_sendArmed))
        return renderBasket();
    QStringList lines{request("SEND", m_recipient->id, m_view.tab, m_view.page, m_view.category,
                              mailSearch(m_window["searchEdit"].text()), mailNote(m_window["noteEdit"].text()))};
    for (const MailBasketEntry& line : m_basket.lines())
        lines << line.requestLine();
    m_channel.sendText(lines.join(u'\n'));
    renderBasket();
}

void Mail::disarm()
{
    m_sendArmed = false;
}

} // namespace velmo::mail
