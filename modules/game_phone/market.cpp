/*
 * Runs two views, the market's offers and the form for putting up an offer. Each is rebuilt from a
 * whole server answer: MKT fills m_offers and the filters, SELLLIST fills m_tabs and m_entries.
 * Filtering, searching and paging only send a request, and the page and filter members change when
 * the answer comes. The picked entry and the currency are kept locally. Buying, cancelling and
 * selling wait for a confirming click, which a change of item, price, count or currency calls off.
 */
#include "game_phone/market.h"

#include "game_phone/phone.h"
#include "game_phone/rules.h"
#include "gamelib/digits.h"
#include "gamelib/formatting.h"
#include "gamelib/gamelib.h"
#include "gamelib/goods.h"

#include <algorithm>
#include <numeric>

namespace velmo::phone {
namespace {

/// The sell currency that the player last chose, as a logout and a reload leave it.
struct KeptCurrency {
    // An index into MarketCurrencies, not a currency code; 0 stands until the player chooses.
    int currency = 0;
};

// The number of the "Meus" filter below; it selects the text for an empty list.
constexpr qint64 OwnOffers = -2;
constexpr Color Active = Color::rgb(0x5fd35f);
constexpr Color Sold = Color::rgb(0xf2c400);
constexpr Color Other = Color::rgb(0x6f86a8);
constexpr Color Warning = Color::rgb(0xe04848);

struct FilterName {
    qint64 number;
    const char* caption;
};
/// The market's filters in the order of their buttons.
constexpr std::array Filters{
    FilterName{-1, "Todas"},  FilterName{-3, "GP"},     FilterName{-4, "Coins"}, FilterName{-5, "Tokens"},
    FilterName{-6, "Donate"}, FilterName{-7, "Evento"}, FilterName{-2, "Meus"},
};

const PlayerMarketOffer::Defaults OfferDefaults{.name = "?", .level = 1, .seller = "?"};

// A count of 3 turns "Potion" into "3x Potion", while a count of 1 adds nothing. A pokemon gets
// its level behind the name, as in "Abra  Lv 12".
QString offerName(const PlayerMarketOffer& offer)
{
    QString name = offer.count > 1 ? format("%dx %s", offer.count, offer.name) : offer.name;
    if (offer.isPokemon)
        name += format("  Lv %d", offer.level);
    return name;
}

QString pageText(qint64 page, qint64 pages)
{
    return format("Pagina %d de %d", page, pages);
}

} // namespace

Market::Market(Phone& phone) : PhoneApp(phone)
{
    const Channel& channel = phone.channel();
    channel.on("MKT", [this](const Message& message) { showMarket(message); });
    channel.on("SELLLIST", [this](const Message& message) { showSellList(message); });
    // Takes up the index that nextCurrency stored, so the choice outlives this object.
    m_currency = phone.lib().keptForRun<KeptCurrency>().currency;
}

void Market::wire(const Widget& window)
{
    // The handlers read the filter, tab and page members at the click, so wiring them once is
    // enough even though every answer changes them.
    window["searchButton"].onClick([this] { requestMarket(m_filter); });
    window["searchEdit"].onEnter([this] { requestMarket(m_filter); });
    // Paging here sends no search text, whereas the sell list's paging goes through requestSell
    // and sends it each time. The page is not checked, because showMarket disables the button at
    // either end.
    window["prevPage"].onClick([this] { m_phone.channel().send("MKT", m_filter, m_page - 1); });
    window["nextPage"].onClick([this] { m_phone.channel().send("MKT", m_filter, m_page + 1); });
    window["sellSearchButton"].onClick([this] { requestSell(m_cat, 1); });
    window["sellSearch"].onEnter([this] { requestSell(m_cat, 1); });
    window["sellPrev"].onClick([this] { requestSell(m_cat, m_sellPage - 1); });
    window["sellNext"].onClick([this] { requestSell(m_cat, m_sellPage + 1); });
    window["sellCurrency"].onClick([this] { nextCurrency(); });
    window["sellButton"].onClick([this] { doSell(); });
    // A price or a count changed after the first click is not what was confirmed.
    keepDigits(window["sellPrice"], [this](const QString&) { m_phone.cancelConfirm(); });
    window["sellCount"].onEdit([this](const QString&) { m_phone.cancelConfirm(); });
}

void Market::open()
{
    m_phone.channel().send("MKT");
}

// Starts at page 1 each time, since the current page number means nothing under another filter or
// search.
void Market::requestMarket(qint64 filter)
{
    m_phone.channel().send("MKT", filter, 1, outgoingSearch(phoneWindow()["searchEdit"].text()));
}

void Market::requestSell(qint64 tab, qint64 page)
{
    m_phone.channel().send("MSELLLIST", tab, page, outgoingSearch(phoneWindow()["sellSearch"].text()));
}

void Market::showMarket(const Message& message)
{
    // The layout is made, and wired, on first use.
    const Record header = message.head();
    // The filter is taken from the answer, not from the button clicked, so the lit button matches
    // the offers shown. Missing fields read as "Todas", page 1 of 1, which disables both page
    // buttons.
    m_filter = header.number(2, -1);
    m_page = header.number(3, 1);
    m_pages = header.number(4, 1);
    phoneWindow()["balanceLabel"].setText(format("GP %s  |  Coins %s  |  Tk %s  |  Dn %s", amountText(header.number(5)),
                                                 amountText(header.number(6)), amountText(header.number(7)),
                                                 amountText(header.number(8))));
    const Widget search = phoneWindow()["searchEdit"];
    // An answer may arrive while the player is typing, and must not overwrite his text.
    if (!search.hasFocus())
        search.setText(header.text(9));

    // Pairs of filter number and offer count, needed only until showFilters has drawn the buttons.
    std::vector<std::pair<qint64, qint64>> counts;
    m_offers.clear();
    // M and O records share one list. The extra true on an O record makes showOffer show what
    // became of the offer instead of its seller.
    readLines(
        message,
        {{"F", [&counts](const Record& record) { counts.emplace_back(record.number(2), record.number(4)); }},
         {"M", [this](const Record& record) { m_offers.push_back({PlayerMarketOffer::read(record, OfferDefaults)}); }},
         {"O", [this](const Record& record) {
              m_offers.push_back({PlayerMarketOffer::read(record, OfferDefaults), true});
          }}});
    const Widget list = phoneWindow()["marketList"];
    list.set("emptyText", m_filter == OwnOffers ? "Voce nao tem anuncios." : "Nenhum anuncio encontrado.");
    list.setRows(m_offers, [this](const Widget& row, const Offer& offer) { showOffer(row, offer); });
    showFilters(counts);
    phoneWindow()["pageLabel"].setText(pageText(m_page, m_pages));
    // On page 3 of 3 only the previous button works; on page 1 of 1 neither does.
    phoneWindow()["prevPage"].setEnabled(m_page > 1);
    phoneWindow()["nextPage"].setEnabled(m_page < m_pages);
    m_phone.setView("market", "Market");
    m_phone.present();
}

void Market::showOffer(const Widget& row, const Offer& shown)
{
    const PlayerMarketOffer& offer = shown.offer;
    row.setId(format("offer%d", offer.id));
    showGoods(row, m_phone.resources(), {offer.isPokemon, offer.name, offer.clientId}, PortraitFallback::Shiny);
    row["name"].setText(offerName(offer));
    row["price"].setText(moneyText(offer.price, offer.currency));
    const Widget info = row["info"];
    const Widget button = row["actionButton"];
    // An own offer met among the others gets a cancel button in place of the buy button.
    bool cancel = offer.isOwn;
    if (shown.fate) {
        const bool sold = offer.isSold();
        // The buyer is named only if the offer is sold and he is known; otherwise the server's
        // status text is shown as it came.
        info.setText(sold && !offer.buyer.isEmpty() ? "Vendido para " + offer.buyer : offer.status);
        info.setColor(offer.isActive() ? Active : sold ? Sold : Other);
        row.setTooltip({});
        // Only an offer still active can be cancelled, so the button is hidden on the rest. The
        // other branch shows it explicitly, as the row's widget may have been hidden before.
        cancel = offer.isActive();
        button.setVisible(cancel);
    } else {
        info.setText(offer.extra.isEmpty() ? "Vendedor: " + offer.seller : offer.extra).setColor(palette::quiet);
        row.setTooltip("Vendedor: " + offer.seller + (offer.extra.isEmpty() ? QString() : "\n" + offer.extra));
        button.show();
    }
    // The key tells action and offer apart: offer 17 gives "C17" for cancelling and "B17" for
    // buying.
    m_phone.confirmable(button, format("%s%d", cancel ? "C" : "B", offer.id), cancel ? "Cancelar" : "Comprar",
                        "Confirmar",
                        [this, cancel, id = offer.id] { m_phone.channel().send(cancel ? "MCANCEL" : "MBUY", id); });
}

void Market::showFilters(const std::vector<std::pair<qint64, qint64>>& counts)
{
    std::vector<Filter> filters;
    for (const FilterName& name : Filters) {
        // The server need not count every filter. With a single pair of -3 and 12, "GP" gets 12
        // and the others 0.
        const auto counted = std::ranges::find(counts, name.number, &std::pair<qint64, qint64>::first);
        filters.push_back({name.number, name.caption, counted == counts.end() ? 0 : counted->second});
    }
    // The sell button sits in the same grid but is no filter. Its sell flag keeps it from being
    // lit and makes its click ask for the sell list.
    filters.push_back({.caption = "Anunciar", .sell = true});
    phoneWindow()["filterGrid"].fill("PhoneFilter", filters, [this](const Widget& button, const Filter& filter) {
        button.setId("filter" + filter.caption)
            .setText(filter.caption)
            .set("sell", filter.sell)
            .set("lit", !filter.sell && filter.number == m_filter);
        button.setTooltip(filter.number != -1 && filter.count > 0 ? format("%d anuncio(s)", filter.count) : QString());
        if (filter.sell)
            button.onClick([this] { m_phone.channel().send("MSELLLIST"); });
        else
            button.onClick([this, number = filter.number] { requestMarket(number); });
    });
}

void Market::showSellList(const Message& message)
{
    const Record header = message.head();
    m_cat = header.number(2);
    m_sellPage = header.number(3, 1);
    m_sellPages = header.number(4, 1);
    const Widget search = phoneWindow()["sellSearch"];
    if (!search.hasFocus())
        search.setText(header.text(5));
    m_tabs.clear();
    m_entries.clear();
    // The pick is a position in the old m_entries, so it must go before the rows are drawn from
    // the new ones.
    m_picked.reset();
    readLines(message, {{"ST",
                         [this](const Record& record) {
                             m_tabs.push_back({record.number(2), record.text(3, "?"), record.number(4)});
                         }},
                        {"SP",
                         [this](const Record& record) {
                             // A pokemon is identified by box and slot, an item by its key; doSell
                             // sends the one or the other according to the pokemon flag.
                             Entry entry{.pokemon = true, .box = record.number(2), .slot = record.number(3)};
                             entry.name = record.text(5, "?");
                             entry.label = format("%s  Lv %s", entry.name, record.text(6, "1"));
                             // A missing IV reads as -1, which keeps it apart from a real 0: box 2
                             // shows "IV 0%" for 0 but "Pokemon" for -1.
                             const qint64 iv = record.number(7, -1);
                             entry.info =
                                 format("Box %d  |  ", entry.box) + (iv >= 0 ? format("IV %d%%", iv) : "Pokemon");
                             m_entries.push_back(entry);
                         }},
                        {"SI", [this](const Record& record) {
                             Entry entry{.key = record.text(2),
                                         .clientId = static_cast<int>(record.number(3)),
                                         .count = record.number(5, 1),
                                         .name = record.text(4, "?")};
                             entry.label = entry.name;
                             entry.info = "No PC: " + amountText(entry.count);
                             m_entries.push_back(entry);
                         }}});
    showSellRows();
    showTabs();
    // The current tab may be absent from the tabs received; its name then falls back to "?".
    const auto tab = std::ranges::find(m_tabs, m_cat, &Tab::index);
    const QString tabName = tab == m_tabs.end() ? QString("?") : tab->name;
    // Judged by the text in the box, which differs from the answer's own if the player is typing.
    const bool searching = !search.text().isEmpty();
    phoneWindow()["sellHint"].setText(
        m_entries.empty() ? (searching ? QString("Nada encontrado nessa aba.") : "Nenhum item em " + tabName + ".")
                          : tabName + " no seu PC" + (searching ? " (busca)" : "") + ":");
    phoneWindow()["sellList"].set("emptyText", phoneWindow()["sellHint"].text());
    phoneWindow()["sellPageLabel"].setText(pageText(m_sellPage, m_sellPages));
    phoneWindow()["sellPrev"].setEnabled(m_sellPage > 1);
    phoneWindow()["sellNext"].setEnabled(m_sellPage < m_sellPages);
    m_phone.setView("sell", "Anunciar no Market");
    // doSell gives the button a label with the price in it, so the plain one is put back along
    // with the cleared pick.
    phoneWindow()["sellButton"].setText("Anunciar");
    updateSellPanel();
    m_phone.present();
}

// The rows are positions rather than entries, because the pick is a position too. Ids count from
// 1, so position 0 is "sellRow1".
void Market::showSellRows()
{
    std::vector<int> rows(m_entries.size());
    std::iota(rows.begin(), rows.end(), 0);
    phoneWindow()["sellList"].setRows(rows, [this](const Widget& row, int at) {
        const Entry& entry = m_entries[static_cast<size_t>(at)];
        row.setId(format("sellRow%d", at + 1));
        showGoods(row, m_phone.resources(), {entry.pokemon, entry.name, entry.clientId}, PortraitFallback::Shiny);
        row["name"].setText(entry.label);
        row["info"].setText(entry.info);
        // An empty m_picked equals no position, not even 0, so no row is lit before a pick.
        row.set("picked", m_picked == at);
        row.onClick([this, at] { pick(at); });
    });
}

void Market::showTabs()
{
    phoneWindow()["sellCats"].fill("PhoneFilter", m_tabs, [this](const Widget& button, const Tab& tab) {
        // A tab without entries is dimmed unless it is the current one, but it can still be
        // clicked.
        const bool lit = tab.index == m_cat;
        button.setId(format("sellTab%d", tab.index))
            .setText(sellTabCaption(tab.name))
            .set("lit", lit)
            .set("dim", !lit && tab.count == 0);
        button.setTooltip(format("%s: %d", tab.name, tab.count));
        button.onClick([this, index = tab.index] { requestSell(index, 1); });
    });
}

// All rows are redrawn to move the highlight. The confirmation is cancelled because it was given
// for the entry picked before.
void Market::pick(int at)
{
    m_picked = at;
    showSellRows();
    m_phone.cancelConfirm();
    phoneWindow()["sellButton"].setText("Anunciar");
    updateSellPanel();
}

void Market::updateSellPanel()
{
    // The currency is drawn before the check for a pick, so it can be changed with nothing
    // selected.
    phoneWindow()["sellCurrency"].setText(currencyLabel(MarketCurrencies[static_cast<size_t>(m_currency)]));
    const Widget selected = phoneWindow()["sellSelected"];
    if (!m_picked) {
        selected.setText("Escolha um item ou pokemon da lista.").setColor(Other);
        phoneWindow()["sellButton"].setEnabled(false);
        phoneWindow()["sellCount"].setEnabled(false);
        return;
    }
    // The index holds because m_entries changes only in showSellList, which clears the pick.
    const Entry& entry = m_entries[static_cast<size_t>(*m_picked)];
    selected.setText(entry.label).setColor(palette::white);
    phoneWindow()["sellButton"].setEnabled(true);
    // Every redraw of the panel offers the whole stack again, a change of currency too.
    phoneWindow()["sellCount"].setEnabled(!entry.pokemon).setText(QString::number(entry.pokemon ? 1 : entry.count));
}

void Market::nextCurrency()
{
    m_currency = cycled(m_currency, 1, std::ssize(MarketCurrencies));
    // Stored at once, so that the next Market constructed starts with it.
    m_phone.lib().keptForRun<KeptCurrency>().currency = m_currency;
    m_phone.cancelConfirm();
    phoneWindow()["sellButton"].setText("Anunciar");
    updateSellPanel();
}

void Market::doSell()
{
    if (!m_picked)
        return;
    // A copy, because a new sell list may replace m_entries before the confirming click.
    const Entry entry = m_entries[static_cast<size_t>(*m_picked)];
    // An empty field or one without a number counts as 0 and is refused below, as is a typed 0.
    const qint64 price = firstNumber(phoneWindow()["sellPrice"].text()).value_or(0);
    if (price < 1) {
        m_phone.cancelConfirm();
        // The warning takes the place of the entry's name until the panel is redrawn; the pick
        // itself stays.
        phoneWindow()["sellSelected"].setText("Digite o preco.").setColor(Warning);
        return;
    }
    // The count is held within the stack: of 50 items, "80" gives 50, while "0" or an empty field
    // gives 1. The inner maximum keeps the upper bound from falling below 1, since std::clamp
    // requires ordered bounds.
    const qint64 count = entry.pokemon ? 1
                                       : std::clamp<qint64>(firstNumber(phoneWindow()["sellCount"].text()).value_or(1),
                                                            1, std::max<qint64>(1, entry.count));
    const QString code = MarketCurrencies[static_cast<size_t>(m_currency)];
    // The key can be fixed, as there is one sell button and each change to the form cancels the
    // confirmation. The action holds copies of entry, price, count and code, so it sends the
    // values read at a click and not the fields as they stand later.
    m_phone.confirmClick(phoneWindow()["sellButton"], "S", "Confirmar " + moneyText(price, code),
                         [this, entry, price, count, code] {
                             // A pokemon is sold singly, so its message has no count.
                             if (entry.pokemon)
                                 m_phone.channel().send("MSELL", "P", entry.box, entry.slot, price, code);
                             else
                                 m_phone.channel().send("MSELL", "I", entry.key, count, price, code);
                         });
}

} // namespace velmo::phone
