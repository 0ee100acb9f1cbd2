/*
 * Runs the shop window over one channel. A request from open is answered by a "MART" message;
 * receive stores the shop it carries in m_kept and redraws the window from there. Tabs, search and
 * switches only change m_kept or the search text and redraw, without asking the server, while
 * purchases, sales and closing are sent. What the player chose lives in m_kept, and m_sellAll and
 * m_pokemonSale hold sales that wait for a second click.
 */
#include "game_mart/mart.h"

#include "engine/ui/item_widget.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_mart, velmo::mart::Mart)

namespace velmo::mart {
namespace {

constexpr int OPCODE = 98;
/// The list is laid out anew after a redraw, so the place it was scrolled to is set again a little later.
constexpr Millis ScrollDelay = 30ms;

} // namespace

void Mart::init()
{
    // Receiving, drawing and the button handlers all use m_kept without testing it, so it has to
    // be there before any of them runs in a game.
    scope().onGameStart([this] { m_kept = game().keptForGame<Kept>(); }, Order::Front);
    m_channel = scope().channel(OPCODE, MultiPart, AnyLine);
    m_channel.on("MART", [this](const Message& message) {
        // A message that can't be read as a shop is dropped, and the window keeps showing the last
        // one.
        if (const std::optional<Shop> shop = Shop::read(message))
            receive(*shop);
    });
    m_channel.on("CLOSE", [this](const Message& message) {
        if (message.text() == u"CLOSE")
            hide(true);
    });
    m_window = scope().window("mart", [this](const Widget& window) { wire(window); });
    // Passing true keeps the end of the game from sending a "CLOSE".
    scope().onGameEnd([this] { hide(true); });
    // The redraw works from the kept shop, so the window returns without a new request.
    scope().reopenAfterReload(m_window, "mart", [this] {
        redraw();
        m_window.show();
    });
}

// Attaches the handlers that last as long as the window. Those of the cards are attached in the
// draw methods, each time the cards are filled.
void Mart::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["closeMartButton"].onClick([this] { hide(); });
    window["tabFree"].onClick([this] { chooseTab("FREE"); });
    window["tabVip"].onClick([this] { chooseTab("VIP"); });
    window["tabSell"].onClick([this] { chooseTab("SELL"); });
    window["searchEdit"].onEdit([this](const QString&) { redraw(); });
    window["bagButton"].onClick([this] {
        m_kept->inBackpack = !m_kept->inBackpack;
        redraw();
    });
    window["ownedButton"].onClick([this] {
        m_kept->onlyOwned = !m_kept->onlyOwned;
        redraw();
    });
    window["sellAllButton"].onClick([this] { sellAll(); });
}

// Only asks for the shop. The window appears in receive, once the answer is there.
void Mart::open()
{
    if (game().isOnline())
        m_channel.send("OPEN");
}

void Mart::hide(bool fromServer)
{
    // A window that is already hidden ends the call here, so closing twice sends just one "CLOSE".
    if (!m_window.isVisible())
        return;
    m_window.hide();
    // When the server closed the shop itself, it isn't told again.
    if (!fromServer)
        m_channel.send("CLOSE");
}

void Mart::receive(const Shop& shop)
{
    // Both comparisons need the previous shop and must come before it is overwritten. The first
    // shop of a game counts as another merchant, as nothing was received before it.
    const bool otherMerchant = !m_kept->received || shop.merchant != m_kept->shop.merchant;
    const bool otherMode = shop.pokemonMode != m_kept->shop.pokemonMode;
    // A new merchant starts on the first tab. An update from the same one, for instance after a
    // purchase, leaves the player on the tab in use.
    if (otherMerchant)
        m_kept->tab = "FREE";
    m_kept->shop = shop;
    m_kept->received = true;
    // An armed sale of everything belongs to the shop that it was armed in.
    if (otherMerchant || otherMode)
        m_sellAll.disarm();
    // Single sales are armed by position, and a new list may have another Pokemon in the same
    // place, so they are disarmed with every shop.
    m_pokemonSale.disarm();

    const Widget list = m_window["list"];
    // Has to be read before the redraw lays the list out anew. A hidden window starts at the top.
    const qreal scroll = m_window.isVisible() ? list.get("contentY").toReal() : 0;
    redraw();
    m_window.show();
    // Cancelled even when there is nothing to restore, or a place remembered for the previous shop
    // could still move the new list.
    m_scrollBack.cancel();
    if (scroll > 0)
        m_scrollBack = scope().after(ScrollDelay, [list, scroll] { list.set("contentY", scroll); });
}

void Mart::chooseTab(const QString& tab)
{
    m_kept->tab = tab;
    redraw();
}

// The order matters: drawTabs may correct the chosen tab, which drawControls and the choice of
// list below then rely on, and the hint needs the number of cards.
void Mart::redraw()
{
    drawHeader();
    drawTabs();
    drawControls();
    // Lowered once here, as the card methods lower only the names they compare it with.
    const QString filter = m_window["searchEdit"].text().toLower();
    // Pokemon mode goes before any tab. In the item shop every tab but "SELL" is drawn as a buying
    // list.
    const int cards = m_kept->shop.pokemonMode ? drawPokemon(filter)
                      : m_kept->tab == u"SELL" ? drawSelling(filter)
                                               : drawBuying(filter);
    drawHint(cards);
}

void Mart::drawHeader()
{
    m_window["titleLabel"].setText(m_kept->shop.title + (m_kept->shop.source == u"notebook" ? " (notebook)" : ""));
    m_window["balanceLabel"].setText(m_kept->shop.balanceText());
    const Widget vip = m_window["vipLabel"].setVisible(m_kept->shop.vipTab);
    vip.setText(m_kept->shop.vip ? format("VIP  -%d%%", m_kept->shop.discount) : QString("Sem VIP"));
    vip.setColor(m_kept->shop.vip ? palette::success : palette::hint);
}

void Mart::drawTabs()
{
    // Brings the kept tab in line with what the shop offers. If the last entry of the selling list
    // is gone while "SELL" is open, the tab falls back to "FREE", since its button is about to be
    // hidden.
    const bool items = !m_kept->shop.pokemonMode;
    if (!items)
        m_kept->tab = "POKE";
    else if (m_kept->tab == u"POKE" || (m_kept->tab == u"VIP" && !m_kept->shop.vipTab)
             || (m_kept->tab == u"SELL" && m_kept->shop.selling.empty()))
        m_kept->tab = "FREE";
    m_window["tabFree"].setVisible(items).setOn(m_kept->tab == u"FREE");
    m_window["tabVip"].setVisible(items && m_kept->shop.vipTab).setOn(m_kept->tab == u"VIP");
    // One button serves two purposes: selling items, or the player's Pokemon. In Pokemon mode a
    // click stores "SELL", and the redraw turns it into "POKE" at once.
    m_window["tabSell"]
        .setVisible(!items || !m_kept->shop.selling.empty())
        .setText(items ? "Vender" : "Meus pokemons")
        .setOn(m_kept->tab == u"SELL" || m_kept->tab == u"POKE");
}

void Mart::drawControls()
{
    const bool buying = m_kept->tab == u"FREE" || m_kept->tab == u"VIP";
    m_window["ownedButton"]
        .setVisible(m_kept->tab == u"SELL")
        .setText(m_kept->onlyOwned ? "Mostrar todos" : "So o que tenho");

    // The backpack choice is offered only for purchases paid in gold. Its button and icon are
    // hidden together otherwise, but the kept setting isn't reset.
    const bool bag = buying && m_kept->shop.currency == Currency::Gold;
    const Widget bagButton = m_window["bagButton"].setVisible(bag);
    bagButton.setText(QString(m_kept->inBackpack ? "[X] " : "[  ] ") + "Receber dentro de backpack"
                      + (m_kept->shop.backpackFee > 0 ? format(" (+%s)", amountText(m_kept->shop.backpackFee)) : ""));
    bagButton.setColor(m_kept->inBackpack ? palette::success : palette::text);
    ItemWidget(m_window["bagIcon"]).setItemId(std::max(0, m_kept->shop.backpackClientId)).setVisible(bag);

    const Widget sellAll = m_window["sellAllButton"].setVisible(m_kept->tab == u"SELL" || m_kept->shop.pokemonMode);
    if (m_kept->shop.pokemonMode) {
        // Count and total come from the shop as a whole and not from the cards, so a search
        // doesn't change what the button announces.
        const auto [count, total] = m_kept->shop.sellAllPokemon();
        sellAll.setText(format("Vender todos (%d - %s gp)", count, amountText(total))).setEnabled(count > 0);
    } else {
        const qint64 total = m_kept->shop.sellTotal();
        sellAll.setText(format("Vender tudo (%s%s)", amountText(total), m_kept->shop.suffix())).setEnabled(total > 0);
    }
    // Has to come last, as both branches above have just written the normal caption.
    if (m_sellAll.isArmed())
        sellAll.setText("Clique de novo");
}

void Mart::drawHint(int cards)
{
    const QString discount = QString::number(m_kept->shop.discount);
    QString hint;
    // The first case that fits wins, from the narrowest to the most general. An empty team is told
    // apart from a search without a match, and an empty list goes before any remark about prices.
    if (m_kept->shop.pokemonMode) {
        hint = m_kept->shop.pokemon.empty() ? "Voce nao tem pokemons na equipe para vender."
               : cards == 0                 ? "Nada encontrado."
                            : "Passe o mouse para ver IVs, natureza e Tera. O botao do cadeado protege o pokemon "
                              "(equipe ou PC) da venda.";
    } else if (cards == 0) {
        hint = m_kept->tab == u"SELL" && m_kept->onlyOwned
                   ? format("Voce nao tem nada que o %s compra.", m_kept->shop.merchant)
                   : QString("Nada encontrado.");
    } else if (m_kept->tab == u"SELL") {
        hint = m_kept->shop.currency == Currency::Gold ? "O valor da venda vai para o gp do seu VivoRuzo."
                                                       : "O valor da venda vira tokens.";
    } else if (m_kept->tab == u"VIP") {
        hint = m_kept->shop.vip ? format("Precos VIP: %s%% de desconto.", discount)
                                : format("So para VIP (premium): %s%% mais barato.", discount);
    } else if (m_kept->shop.currency == Currency::Points) {
        hint =
            format("Precos em %s.", m_kept->shop.pointsLabel.isEmpty() ? QString("pontos") : m_kept->shop.pointsLabel);
    } else if (m_kept->shop.currency == Currency::Tokens) {
        hint = "Precos em tokens. Itens \"surpresa\" saem aleatorios.";
    } else {
        // What is left is buying with gold on the normal tab, where VIP players are pointed to
        // their own tab.
        hint = m_kept->shop.vip ? format("Voce e VIP: na aba VIP tudo sai %s%% mais barato.", discount)
                                : QString("Precos normais, pagos com o gp do VivoRuzo.");
    }
    m_window["hintLabel"].setText(hint);
}

void Mart::sellAll()
{
    // Nothing is sent until the sale is confirmed. Two zeros in "SELL" mean everything; a card's
    // own sale always has a count above zero, so the two can't be confused.
    if (m_sellAll.confirms())
        m_kept->shop.pokemonMode ? m_channel.send("SELLALLPOKE") : m_channel.send("SELL", 0, 0);
}

} // namespace velmo::mart
