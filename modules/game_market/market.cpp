/*
 * Runs the market window from the server's entry message to its closing: it keeps the player's
 * balance and depot, filters the catalogue, tracks the selected item and shows its details. A
 * market-enter stores the figures and shows the window; choosing an item empties the old tables
 * and asks for new offers, and the replies come back through the session's signals. `m_selected`
 * ties these together, as replies for another item are dropped against it. The offer tables and
 * the forms that share this state are drawn by `drawTable`, `resetCreateOffer` and their
 * neighbours in the same class.
 */
#include "game_market/market.h"

#include "engine/ui/focus.h"
#include "engine/ui/item_widget.h"
#include "engine/world/market.h"
#include "game_interface/game_interface.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_market, velmo::market::Market)

namespace velmo::market {
namespace {

// Tabs and pages are paired by index, and `OffersTab` is an index into both, so the three must
// change together.
constexpr const char* RightTabs[] = {"statisticsTab", "detailsTab", "offersTab"};
constexpr const char* RightPages[] = {"itemStatsPage", "itemDetailsPage", "itemOffersPage"};
constexpr int OffersTab = 2;

struct FilterBox {
    const char* id;
    bool checked;
};
/// Vocation, level, depot and "search all", with the state each starts in.
constexpr FilterBox FilterBoxes[] = {
    {"filterVocation", false}, {"filterLevel", false}, {"filterDepot", false}, {"filterSearchAll", true}};

// The combo box hands its index on as the category id, so the names have to stay in id order
// without gaps.
QStringList categoryNames()
{
    QStringList names;
    for (int id = int(MarketCategory::First); id <= int(MarketCategory::Last); ++id)
        names << getMarketCategoryName(MarketCategory(id)).value_or(QString::number(id));
    return names;
}

void fillStatistics(const Widget& table, const std::vector<OfferStatistic>& days)
{
    const std::optional<TradeSummary> summary = summarize(days);
    std::vector<std::pair<QString, QString>> rows;
    if (!summary) {
        rows.emplace_back("No information", QString());
    } else {
        rows = {{"Total Transations:", amountText(summary->transactions)},
                {"Highest Price:", amountText(summary->highestPrice)},
                {"Average Price:", amountText(summary->averagePrice)},
                {"Lowest Price:", amountText(summary->lowestPrice)}};
    }
    table.fill("MarketStatRow", rows,
               [](const Widget& row, const auto& cells) { row.set("label", cells.first).set("value", cells.second); });
}

} // namespace

void Market::init()
{
    Game& session = game();
    // `enter` may come again while the window is open; it then only renews the figures and the
    // selection.
    scope().on(session.market().entered, [this](const MarketEntry& entry) { enter(entry); });
    // The server has already ended the visit here, so no leave request goes back.
    scope().on(session.market().left, [this] { close(false); });
    scope().on(session.market().detailed, [this](const MarketDetail& detail) { showDetail(detail); });
    scope().on(session.market().browsed,
               [this](int requestId, const std::vector<MarketOffer>& offers) { showOffers(requestId, offers); });
    scope().messageMode(MessageMode::Market, [this](MessageMode, const QString& text) { displayMessage(text); });
    m_window = scope().window("market", [this](const Widget& window) { wire(window); });
    scope().prepareAtGameStart(m_window);
    // The session still exists while these run, so closing here must not tell the server.
    scope().onGameEnd([this] {
        // `close` stops early at a hidden window, so the filters and own offers are reset here
        // first, whether or not the window was open.
        reset();
        close(false);
        closeAmountWindow();
    });
}

void Market::terminate()
{
    // Unlike at the game's end, a window still open here does send the leave request.
    close();
    closeAmountWindow();
}

void Market::wire(const Widget& window)
{
    window.onClose([this] { close(); });
    window["closeMarketButton"].onClick([this] { close(); });
    window["marketOffersTab"].onClick([this] { showMainTab(false); });
    window["myOffersTab"].onClick([this] { showMainTab(true); });
    window["currentOffersTab"].setOn(true).onClick([this] { showOffersTab(false); });
    window["offerHistoryTab"].onClick([this] { showOffersTab(true); });
    window["browseTab"].setOn(true);
    for (int tab = 0; tab < std::ssize(RightTabs); ++tab)
        window[RightTabs[tab]].onClick([this, tab] { showRightTab(tab); });
    wireBrowse(window);
    wireOffers(window);
    wireCreate(window);
    showMainTab(false);
    showRightTab(OffersTab);
    enableCreateOffer(false);
    drawBalance();
    clearDetails();
}

void Market::wireBrowse(const Widget& window)
{
    window["categoryComboBox"].set("options", categoryNames()).onChoice([this](int index) { loadMarketItems(index); });
    for (const FilterBox& box : FilterBoxes)
        window[box.id].setChecked(box.checked).onToggle([this](bool) { updateCurrentItems(); });
    // The search runs anew at each edit, on the catalogue in memory; no request is sent for the
    // list itself.
    window["searchEdit"].onEdit([this](const QString&) { updateCurrentItems(); });
}

void Market::showMainTab(bool myOffers)
{
    // Coming back from the own offers, whose visit emptied the selected item's tables, asks for its offers again.
    const bool back = !myOffers && m_window["myOffersPage"].isShown();
    // `back` has to be read before these calls, since they hide the own offers page that it asks
    // about.
    m_window["marketOffersTab"].setOn(!myOffers);
    m_window["myOffersTab"].setOn(myOffers);
    m_window["marketOffersPage"].setVisible(!myOffers);
    m_window["myOffersPage"].setVisible(myOffers);
    if (myOffers) {
        refreshMyOffers();
    } else if (back && m_selected) {
        clearItemOffers();
        browse(*m_selected);
    }
}

void Market::showOffersTab(bool history)
{
    m_window["currentOffersTab"].setOn(!history);
    m_window["offerHistoryTab"].setOn(history);
    m_window["currentOffersPage"].setVisible(!history);
    m_window["offerHistoryPage"].setVisible(history);
    if (!history)
        refreshMyOffers();
}

void Market::showRightTab(int tab)
{
    for (int each = 0; each < std::ssize(RightTabs); ++each) {
        m_window[RightTabs[each]].setOn(each == tab);
        m_window[RightPages[each]].setVisible(each == tab);
    }
}

void Market::enter(const MarketEntry& entry)
{
    // Built at the first entry and kept for the later ones.
    if (!m_catalogue)
        m_catalogue = Catalogue::build(client().things());
    m_entered = true;
    m_information.balance = std::max<qint64>(0, entry.balance);
    m_averagePrice = 0;
    m_information.totalOffers = entry.openOffers;
    const auto player = game().localPlayer();
    // A vocation of -1 is replaced by the local player's own. Without a player it stays -1, and
    // the vocation filter then rejects every restricted item.
    m_information.vocation = entry.vocation != -1 || !player ? entry.vocation : player->vocation;
    m_information.depotItems = entry.depotItems;
    drawBalance();

    if (const std::optional<int> selected = m_selected) {
        // The same item again, emptied, without asking the server for its offers.
        m_silent = true;
        // This clears the selection and makes it again, so the create form is rebuilt against the
        // new depot: "Sell" appears or goes with the fresh count. If the item is not in the
        // current list, it stays unselected.
        refreshItemsWidget(*selected);
        m_silent = false;
    } else {
        refreshItemsWidget();
    }
    // True at the first entry, and again when the last filter matched nothing.
    if (m_currentItems.empty())
        loadMarketItems(0);
    // A repeated entry finds the window visible and keeps the input lock it already has.
    if (game().isOnline() && !m_window.isVisible()) {
        m_window.show();
        m_windowLock = ui().focus().lockInput(m_window.widget());
    }
}

void Market::close(bool notify)
{
    // Comes before the visibility test, so the amount window goes even when the main window is
    // already hidden.
    closeAmountWindow();
    // Makes a second call harmless: the leave request goes out at most once for each time the
    // window was shown.
    if (!m_window.isVisible())
        return;
    m_window.hide();
    // Dropping the lock comes before the focus moves, so that the root panel is no longer shut out
    // by this window.
    m_windowLock = {};
    module<interface::GameInterface>().getRootPanel().focus();
    clearSelectedItem();
    reset();
    if (notify)
        game().market().leave();
}

void Market::reset()
{
    // Set even when there is no window yet, so that the first drawing starts out neutral. The
    // balance and depot figures are left as they are.
    m_balanceColor = NeutralBalance;
    if (!m_window.exists())
        return;
    drawBalance();
    m_window["categoryComboBox"].setCurrentIndex(0);
    m_window["searchEdit"].setText({});
    for (const FilterBox& box : FilterBoxes)
        m_window[box.id].setChecked(box.checked);
    clearOwnOffers();
    // Before the first entry there is no catalogue to list from.
    if (m_entered)
        updateCurrentItems();
}

void Market::displayMessage(const QString& text)
{
    if (!m_window.isVisible())
        return;
    const Widget box = gameScope().errorBox(tr("Market Error"), text);
    m_boxLock = ui().focus().lockInput(box);
}

int Market::getDepotCount(int tradeId) const
{
    const auto found = m_information.depotItems.find(tradeId);
    return found == m_information.depotItems.end() ? 0 : found->second;
}

// The depot callback refers back to this object, so a filter is meant for immediate use and must
// not outlive it.
ItemFilter Market::filter() const
{
    const auto player = game().localPlayer();
    return {.category = m_window["categoryComboBox"].currentIndex(),
            .search = m_window["searchEdit"].text(),
            .vocation = m_window["filterVocation"].isChecked(),
            .level = m_window["filterLevel"].isChecked(),
            .depot = m_window["filterDepot"].isChecked(),
            .searchAll = m_window["filterSearchAll"].isChecked(),
            .playerLevel = player ? player->stats.level : 0,
            .playerVocation = m_information.vocation,
            .depotCount = [this](int tradeId) { return getDepotCount(tradeId); }};
}

void Market::updateCurrentItems()
{
    // An index of -1, which means no choice, becomes category 0.
    loadMarketItems(std::max(0, m_window["categoryComboBox"].currentIndex()));
}

void Market::loadMarketItems(int category)
{
    if (!m_catalogue)
        return;
    ItemFilter wanted = filter();
    // The argument overrides the combo box, which lets `enter` list category 0 whatever is chosen
    // there.
    wanted.category = category;
    m_currentItems = m_catalogue->list(wanted);
    refreshItemsWidget();
}

// The default 0 can stand for "select nothing" because the catalogue takes no trade id below 1.
void Market::refreshItemsWidget(int reselect)
{
    clearSelectedItem();
    const auto found = std::ranges::find(m_currentItems, reselect, &MarketItem::tradeId);
    if (reselect != 0 && found != m_currentItems.end())
        select(*found);
    else
        drawItems();
}

void Market::drawItems()
{
    m_window["itemsPanel"].setRows(m_currentItems, [this](const Widget& box, const MarketItem& item) {
        const int pieces = getDepotCount(item.tradeId);
        ItemWidget(box["item"]).setItemId(item.displayId);
        box.set("name", titleCased(item.name)).set("depot", pieces > 0 ? amountText(pieces) : QString());
        box.setTooltip(pieces > 0 ? format("You have %d in your depot.", pieces) : QString());
        // The handler holds its own copy of the item, because `m_currentItems` is replaced at
        // every filter change. Clicking the selected item again does nothing and so sends no
        // second request.
        box.setOn(m_selected == item.tradeId).onClick([this, item] {
            if (m_selected != item.tradeId)
                select(item);
        });
    });
}

const MarketItem* Market::selectedItem() const
{
    return m_selected && m_catalogue ? m_catalogue->find(*m_selected) : nullptr;
}

// Prefers the catalogue's name, falls back to the name of the offer's item type, and gives an
// empty text for an offer without an item.
QString Market::itemName(const MarketOffer& offer) const
{
    const MarketItem* item = m_catalogue && offer.item ? m_catalogue->find(offer.item->id()) : nullptr;
    return item ? titleCased(item->name) : offer.item ? titleCased(offer.item->type().name) : QString();
}

void Market::select(const MarketItem& item)
{
    // Has to come first: the create form, the highlighted row and the check on arriving offers all
    // read it.
    m_selected = item.tradeId;
    // The new item's offers are warned against its own average, once its figures come.
    m_averagePrice = 0;
    resetCreateOffer(false);
    ItemWidget(m_window["selectedItem"]).setItemId(item.displayId);
    m_window["nameLabel"].setText(titleCased(item.name));
    // Offers are merged into what is cached, so the former item's must be gone before the new
    // request goes out.
    clearItemOffers();
    clearDetails();
    enableCreateOffer(true);
    drawItems();
    browse(item.tradeId);
}

void Market::browse(int requestId)
{
    if (!m_silent)
        game().market().browse(requestId);
}

void Market::clearSelectedItem()
{
    if (!m_selected)
        return;
    resetCreateOffer(true);
    // `resetCreateOffer` has just filled and enabled this box for the item still selected, so this
    // line must follow it.
    m_window["offerTypeComboBox"].set("options", QStringList{"Please Select"}).setEnabled(false);
    clearItemOffers();
    // Must precede `clearDetails`, which picks its hint by whether an item is selected.
    m_selected.reset();
    m_averagePrice = 0;
    m_window["nameLabel"].setText("No item selected.");
    ItemWidget(m_window["selectedItem"]).setItemId(0);
    clearDetails();
    enableCreateOffer(false);
    drawItems();
}

void Market::clearDetails()
{
    m_window["detailsTable"].clear();
    m_window["detailsEmpty"].show().setText(m_selected ? "Este item nao tem detalhes."
                                                       : "Selecione um item para ver os detalhes.");
    m_window["buyStatsTable"].clear();
    m_window["sellStatsTable"].clear();
}

void Market::showDetail(const MarketDetail& detail)
{
    // A late detail of the item selected before would stand under the new one's name.
    if (!m_selected || detail.itemId != *m_selected || !m_window.exists())
        return;
    m_window["detailsTable"].fill("MarketDetailRow", detail.descriptions, [](const Widget& row, const auto& entry) {
        const auto& [kind, text] = entry;
        row.set("kind", getMarketDescriptionName(kind).value_or(format("Kind %d", kind)) + ":").setText(text);
    });
    m_window["detailsEmpty"].setVisible(detail.descriptions.empty());
    fillStatistics(m_window["sellStatsTable"], detail.sales);
    fillStatistics(m_window["buyStatsTable"], detail.purchases);
    // `showOffers` passes this on while merging, so it bears on offers that arrive after the
    // detail.
    m_averagePrice = averagePriceOf(detail.sales);
}

// Draws with the stored colour, so callers set `m_balanceColor` first.
void Market::drawBalance()
{
    m_window["balanceLabel"].setText(format("Balance: %s gold", amountText(m_information.balance)));
    m_window["balanceLabel"].setColor(Color(m_balanceColor));
}

} // namespace velmo::market
