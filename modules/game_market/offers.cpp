/*
 * Fills the four offer tables and carries out trading, creating and cancelling. Replies are merged
 * into one book for the selected item and one for the player's own offers, and `drawTable` shows a
 * filtered, sorted copy of them. A click on a row stores the offer as picked, which enables the
 * buttons; these send a request and then empty and re-request the tables instead of editing them
 * locally. The create form keeps amount, piece price and total in step, and `createNewOffer`
 * checks them before sending.
 */
#include "game_market/market.h"

#include "engine/ui/focus.h"
#include "engine/ui/item_widget.h"
#include "engine/world/market.h"
#include "gamelib/formatting.h"

#include <QScopedValueRollback>

namespace velmo::market {
namespace {

// The position of a caption is the column number used for sorting and for the cells. The piece
// price is column 3 here but 2 in the own tables, hence their different default orders.
const QStringList ItemColumns{"Jogador", "Quantidade", "Preco total", "Preco unitario", "Data"};
const QStringList OwnColumns{"Item", "Preco total", "Preco unitario", "Quantidade", "Data"};
// One share per column, adding up to 1. Both kinds of table index it by column, so a sixth caption
// would need a sixth share.
constexpr double ColumnWidths[] = {0.24, 0.12, 0.18, 0.16, 0.30};

constexpr const char* CreateWidgets[] = {"offerTypeComboBox", "amountEdit",        "piecePriceEdit",
                                         "totalPriceEdit",    "anonymousCheckBox", "createOfferButton",
                                         "prevAmountButton",  "nextAmountButton"};

// Indexed by offer type, with the best deal first: the highest price among buyers, the lowest
// among sellers.
constexpr SortOrder DefaultOrder[] = {{3, true}, {3, false}};

} // namespace

void Market::wireOffers(const Widget& window)
{
    for (Table& table : m_tables)
        drawTable(table);
    // The buttons are crossed with the offer types: to buy, the player accepts somebody's sell
    // offer, and the other way round.
    window["buyButton"].onClick([this] { openAmountWindow(MarketOffer::Sell); });
    window["sellButton"].onClick([this] { openAmountWindow(MarketOffer::Buy); });
    window["buyCancelButton"].onClick([this] { cancelOwnOffer(MarketOffer::Buy); });
    window["sellCancelButton"].onClick([this] { cancelOwnOffer(MarketOffer::Sell); });
}

void Market::showOffers(int requestId, const std::vector<MarketOffer>& offers)
{
    // A late reply for the item selected before would fill the new item's tables under its name.
    const bool own = requestId == MarketOffer::MyOffers;
    // With no item selected, the comparison with the empty optional is unequal for any id, so only
    // own offers get through.
    if (!m_window.exists() || (!own && requestId != m_selected))
        return;
    m_balanceColor = NeutralBalance;
    drawBalance();
    m_picked = {};
    m_pickedOwn = {};
    // Only the item tables fall back to their default order; the own tables keep the one the
    // player clicked.
    m_tables[0].order = DefaultOrder[MarketOffer::Buy];
    m_tables[1].order = DefaultOrder[MarketOffer::Sell];
    disableTrading();
    // Nothing is emptied here, because the books are cleared when a request goes out. An offer
    // that comes twice replaces its earlier copy.
    for (const MarketOffer& offer : offers)
        (own ? m_ownOffers : m_itemOffers).merge(offer, m_averagePrice);
    drawTables();
}

void Market::disableTrading()
{
    for (const char* id : {"buyButton", "sellButton", "buyCancelButton", "sellCancelButton"})
        m_window[id].setEnabled(false);
}

// Drops the pick together with the offers and disables the buttons, so that no trade can start
// from a row that is gone.
void Market::clearItemOffers()
{
    m_itemOffers.clear();
    m_picked = {};
    m_window["buyButton"].setEnabled(false);
    m_window["sellButton"].setEnabled(false);
    drawTable(m_tables[0]);
    drawTable(m_tables[1]);
}

void Market::clearOwnOffers()
{
    m_ownOffers.clear();
    m_pickedOwn = {};
    m_window["buyCancelButton"].setEnabled(false);
    m_window["sellCancelButton"].setEnabled(false);
    drawTable(m_tables[2]);
    drawTable(m_tables[3]);
}

void Market::drawTables()
{
    for (Table& table : m_tables)
        drawTable(table);
}

void Market::drawTable(Table& table)
{
    const Widget widget = m_window[table.id];
    const bool own = table.kind == TableKind::Own;
    widget["header"].fill("OfferHeader", own ? OwnColumns : ItemColumns,
                          [this, &table](const Widget& header, const QString& caption, int column) {
                              // The header shows 1 for ascending, -1 for descending and 0 for a
                              // column that is not sorted by.
                              const int sorted = table.order.column != column ? 0 : table.order.descending ? -1 : 1;
                              header.setText(caption).set("sorted", sorted).set("share", ColumnWidths[column]);
                              // The captured reference points into `m_tables`, a member array that
                              // never moves while the module lives.
                              header.onClick([this, &table, column] { sortBy(table, column); });
                          });

    std::vector<CachedOffer> rows;
    for (const CachedOffer& cached : (own ? m_ownOffers : m_itemOffers).offers(table.offerType)) {
        // Offers with no pieces left stay in the book but get no row.
        if (cached.offer.amount >= 1)
            rows.push_back(cached);
    }
    sortOffers(rows, table.kind, table.order, [this](const MarketOffer& offer) { return itemName(offer); });
    const std::optional<MarketOffer>& picked = (own ? m_pickedOwn : m_picked)[table.offerType];
    widget["rows"].setRows(rows, [this, &table, own, picked](const Widget& row, const CachedOffer& cached) {
        const MarketOffer& offer = cached.offer;
        const QDateTime when = QDateTime::fromSecsSinceEpoch(offer.id.timestamp);
        row.set("cells", cellsOf(cached, table.kind, own ? itemName(offer) : QString(), when));
        row.set("warned", cached.warn && !own);
        const char* warning = offer.type == MarketOffer::Buy ? "This offer is 25%% below the average market price"
                                                             : "This offer is 25%% above the average market price";
        row.setTooltip(cached.warn ? tr(warning) : QString());
        // Compared by id instead of position, so the highlight follows the offer through sorting.
        row.setOn(picked && picked->isEqual(offer.id));
        row.onClick([this, &table, offer] { pick(table, offer); });
    });
}

void Market::sortBy(Table& table, int column)
{
    table.order = table.order.clicked(column);
    drawTable(table);
}

void Market::pick(const Table& table, const MarketOffer& offer)
{
    if (table.kind == TableKind::Own) {
        m_pickedOwn[offer.type] = offer;
        m_window[offer.type == MarketOffer::Buy ? "buyCancelButton" : "sellCancelButton"].setEnabled(true);
    } else if (offer.type == MarketOffer::Sell) {
        m_picked[MarketOffer::Sell] = offer;
        m_balanceColor = balanceColor(offer.price, m_information.balance);
        // The price of a single piece decides; `openAmountWindow` works out how many pieces are
        // possible.
        m_window["buyButton"].setEnabled(offer.price <= m_information.balance);
        drawBalance();
    } else {
        m_picked[MarketOffer::Buy] = offer;
        m_window["sellButton"].setEnabled(offer.item && getDepotCount(offer.item->id()) >= 1);
    }
    for (Table& each : m_tables) {
        // The ids are compared as pointers, which works because `table` is itself an element of
        // `m_tables`. Redrawing moves the highlight to the new pick.
        if (each.id == table.id)
            drawTable(each);
    }
}

// `type` is that of the picked offer, not of the player's action: `Sell` means the player buys.
void Market::openAmountWindow(int type)
{
    const std::optional<MarketOffer> offer = m_picked[type];
    if (!offer || !offer->item)
        return;
    const int itemId = offer->item->id();
    // The limit becomes the end of the scroll bar, whose range starts at 1, so a limit below 1
    // opens no window.
    const int most =
        acceptLimit(*offer, offer->item->has(ThingAttr::Stackable), getDepotCount(itemId), m_information.balance);
    if (most < 1)
        return;
    closeAmountWindow();
    m_amountWindow = scope().create("AmountWindow", ui().root());
    const Widget window = m_amountWindow;
    const ItemWidget box = ItemWidget(window["item"]).setItemId(itemId, 1);
    const Widget bar = window["amountScrollBar"].setRange(1, most).setValue(1);
    // Kept in 64 bits for the product below: 30,000,000 gold times 100 pieces is 3,000,000,000,
    // more than an int holds.
    const qint64 price = offer->price;
    const auto drawCount = [window, most](int value) {
        window["amountCount"].setText(format("%s de %s", amountText(value), amountText(most)));
    };
    drawCount(1);
    window["amountPrice"].setText(format("%sgp", amountText(price)));
    bar.onChange("value", [window, box, bar, price, drawCount] {
        box.setItemCount(bar.value());
        drawCount(bar.value());
        window["amountPrice"].setText(format("%sgp", amountText(price * bar.value())));
    });
    const Action confirm = [this, bar, id = offer->id] {
        // The amount is read before the window closes, as the scroll bar is destroyed with it.
        const int amount = bar.value();
        closeAmountWindow();
        acceptMarketOffer(amount, id);
    };
    window["buttonOk"].setText(type == MarketOffer::Sell ? "Buy" : "Sell").onClick(confirm);
    window["buttonCancel"].onClick([this] { closeAmountWindow(); });
    window.onEnter(confirm).onClose([this] { closeAmountWindow(); }).present();
    m_amountLock = ui().focus().lockInput(window);
}

void Market::closeAmountWindow()
{
    m_amountLock = {};
    // The member is emptied before the window is destroyed, so a close handler running meanwhile
    // would find nothing left to destroy.
    std::exchange(m_amountWindow, {}).destroy();
}

void Market::acceptMarketOffer(int amount, MarketOfferId id)
{
    // Turns away an id without a timestamp, as well as an empty amount.
    if (id.timestamp == 0 || amount <= 0)
        return;
    game().market().acceptOffer(id, amount);
    refreshOffers();
}

void Market::refreshOffers()
{
    if (const MarketItem* item = selectedItem())
        select(MarketItem(*item));
    else
        refreshMyOffers();
}

void Market::refreshMyOffers()
{
    clearOwnOffers();
    // The item tables are emptied too, which is why `showMainTab` asks for them again on the way
    // back.
    clearItemOffers();
    game().market().browseOwnOffers();
}

void Market::cancelOwnOffer(int type)
{
    const std::optional<MarketOffer> offer = m_pickedOwn[type];
    if (!offer)
        return;
    game().market().cancelOffer(offer->id);
    // This drops the pick and disables both cancel buttons, so a second click cannot repeat the
    // request.
    refreshMyOffers();
}

void Market::wireCreate(const Widget& window)
{
    window["offerTypeComboBox"].set("options", QStringList{"Please Select"}).onChoice([this](int) { kindChanged(); });
    window["amountEdit"].onChange("value", [this] { fieldChanged("amountEdit"); });
    window["piecePriceEdit"].onChange("value", [this] { fieldChanged("piecePriceEdit"); });
    window["totalPriceEdit"].onChange("value", [this] { fieldChanged("totalPriceEdit"); });
    window["prevAmountButton"].onClick([this] { decrementAmount(); });
    window["nextAmountButton"].onClick([this] { incrementAmount(); });
    window["createOfferButton"].onClick([this] { createNewOffer(); });
}

void Market::resetCreateOffer(bool clearFee)
{
    {
        // Keeps the three assignments from recalculating one another through `fieldChanged`. The
        // block ends the guard before `kindChanged` runs.
        const QScopedValueRollback setting(m_settingFields, true);
        for (const char* field : {"piecePriceEdit", "totalPriceEdit", "amountEdit"})
            m_window[field].setValue(1);
        QStringList kinds{"Buy"};
        // "Sell" is offered only with at least one piece in the depot.
        if (const MarketItem* item = selectedItem(); item && getDepotCount(item->tradeId) >= 1)
            kinds << "Sell";
        m_window["offerTypeComboBox"].set("options", kinds).setCurrentIndex(0).setEnabled(true);
    }
    // Called directly, because the maximum depends on the new item as well as on the kind. It
    // reads the combo box text, so the options must be set by then.
    kindChanged();
    if (clearFee) {
        m_fee = 20;
        m_window["feeLabel"].setText({});
    } else {
        // A total of 0 gives the lowest fee, 20, which is shown; the other branch keeps the same
        // fee but blanks the label.
        m_fee = feeFor(0, 0);
        drawFee();
    }
}

void Market::kindChanged()
{
    const MarketItem* item = selectedItem();
    int most = item && item->stackable ? MarketMaxAmountStackable : MarketMaxAmount;
    // With 30 pieces in the depot, no more than 30 can be entered for a sale, while a purchase
    // keeps the general limit.
    if (item && m_window["offerTypeComboBox"].text() == u"Sell")
        most = std::min(most, getDepotCount(item->tradeId));
    m_window["amountEdit"].set("maximum", std::max(1, most));
}

void Market::fieldChanged(const char* field)
{
    // Setting a field below raises its change signal again; without this check the fields would
    // keep correcting each other.
    if (m_settingFields)
        return;
    const QScopedValueRollback setting(m_settingFields, true);
    // At least 1, as it is the divisor below. For 3 pieces, a total of 100 gives a piece price of
    // 33 and the remainder is dropped.
    const qint64 amount = std::max(1, m_window["amountEdit"].value());
    if (field == std::string_view("totalPriceEdit"))
        m_window["piecePriceEdit"].setValue(int(m_window["totalPriceEdit"].value() / amount));
    else
        m_window["totalPriceEdit"].setValue(
            int(std::min<qint64>(MarketMaxPrice, m_window["piecePriceEdit"].value() * amount)));
    if (m_selected) {
        // Five pieces at 1000 make 5000, so the fee is 50.
        m_fee = feeFor(m_window["piecePriceEdit"].value(), amount);
        drawFee();
    }
}

void Market::drawFee()
{
    m_window["feeLabel"].setText(format("Fee: %d", m_fee));
}

void Market::enableCreateOffer(bool on)
{
    for (const char* id : CreateWidgets)
        m_window[id].setEnabled(on);
}

void Market::incrementAmount()
{
    const Widget field = m_window["amountEdit"];
    // Stops at the limit that `kindChanged` last set on the field.
    field.setValue(std::min(field.value() + 1, field.get("maximum").toInt()));
}

void Market::decrementAmount()
{
    const Widget field = m_window["amountEdit"];
    field.setValue(std::max(field.value() - 1, field.get("minimum").toInt()));
}

void Market::createNewOffer()
{
    const MarketItem* item = selectedItem();
    if (!item)
        return;
    const int kind = m_window["offerTypeComboBox"].text() == u"Sell" ? MarketOffer::Sell : MarketOffer::Buy;
    const Widget price = m_window["piecePriceEdit"];
    const Widget amount = m_window["amountEdit"];
    const qint64 now = scheduler().wallClock().toMSecsSinceEpoch();
    // The limits are taken from the fields themselves, so the check follows the maximum for the
    // current kind. The number of open offers is the one from the last market-enter.
    const OfferDraft draft{.kind = kind,
                           .piecePrice = price.value(),
                           .amount = amount.value(),
                           .fee = m_fee,
                           .balance = m_information.balance,
                           .depotCount = getDepotCount(item->tradeId),
                           .lowestPrice = price.get("minimum").toLongLong(),
                           .highestPrice = price.get("maximum").toLongLong(),
                           .fewestPieces = amount.get("minimum").toLongLong(),
                           .mostPieces = amount.get("maximum").toLongLong(),
                           .openOffers = m_information.totalOffers,
                           .sinceLastCreateMs = m_lastCreatedOffer > 0 ? now - m_lastCreatedOffer : -1};
    // All failed checks appear together in one box, and nothing is sent.
    if (const QStringList problems = offerProblems(draft); !problems.isEmpty())
        return displayMessage(problems.join('\n'));
    game().market().createOffer(kind, item->tradeId, int(draft.amount), draft.piecePrice,
                                m_window["anonymousCheckBox"].isChecked());
    // Set only once a request has gone out, so a refused draft does not restart the waiting time.
    m_lastCreatedOffer = now;
    resetCreateOffer(false);
}

} // namespace velmo::market
