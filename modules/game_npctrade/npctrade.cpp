/*
 * Draws the offers of an NPC trade and turns the player's choice into buy and sell requests. Game
 * signals update kept().lists and call refreshGoods, which filters the current tab's list, drops a
 * selection that no longer holds and draws the rows. The selection is an index into that list, so
 * a new tab or new offers clear it. Clicking a row leads through select and refreshSelected, which
 * sets the amount range, to refreshQuantity, which shows weight and price. A trade leaves the
 * lists alone until the next goods signal.
 */
#include "game_npctrade/npctrade.h"

#include "engine/ui/item_widget.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/features.h"

VELMO_MODULE(game_npctrade, velmo::npctrade::NpcTradeWindow)

namespace velmo::npctrade {
namespace {

constexpr int LargestAmount = 100;
constexpr int LargeSellAmount = 10000;
/// The equipment slots, whose items "ignore equipped" leaves out of a sale.
constexpr int FirstEquipmentSlot = 1;
constexpr int LastEquipmentSlot = 10;

} // namespace

void NpcTradeWindow::init()
{
    m_window = scope().window("npctrade", [this](const Widget& window) { wire(window); });
    NpcTrade& trade = game().npcTrade();
    scope().on(trade.opened, [this](const std::vector<NpcOffer>& offers) {
        kept().lists.open(offers);
        kept().open = true;
        rebuildBoxes();
        refreshGoods();
        // The goods follow the opening, so the window shows once they are in.
        m_showing = scope().defer([this] { show(); });
    });
    scope().on(trade.goodsChanged, [this](const NpcGoods& goods) {
        kept().lists.setGoods(goods);
        refreshGoods();
    });
    scope().on(trade.closed, [this] {
        kept().open = false;
        hide();
    });
    scope().on(game().statsChanged, [this](const PlayerStats& previous) {
        const auto player = game().localPlayer();
        if (!player || player->stats.freeCapacity == previous.freeCapacity)
            return;
        // Stored even while the window is hidden, so that it opens with the current figure; only
        // the redraw needs a visible window.
        m_capacity = player->stats.freeCapacity;
        if (m_window.isVisible())
            refreshGoods();
    });
    // Equipping or removing an item changes what "ignore equipped" leaves to sell, so the goods
    // signal alone is not enough.
    scope().on(game().inventoryChanged, [this](int, const ItemPtr&, const ItemPtr&) { refreshGoods(); });
    scope().onGameEnd([this] { hide(); });

    // After a reload in mid-game no stats change need follow, so the capacity is read here, before
    // selectTab draws with it.
    if (const auto player = game().localPlayer())
        m_capacity = player->stats.freeCapacity;
    selectTab(TradeType::Buy);
    scope().reopenAfterReload(m_window, "npctrade", [this] { show(); });
}

void NpcTradeWindow::wire(const Widget& window)
{
    window.onClose([this] { closeNpcTrade(); });
    window["buyTab"].setText(tr("Buy")).onClick([this] { selectTab(TradeType::Buy); });
    window["sellTab"].onClick([this] { selectTab(TradeType::Sell); });
    window["tradeButton"].onClick([this] { onTradeClick(); });
    window["sellAllButton"].onClick([this] { sellAll(); });
    window["searchText"].onEdit([this](const QString&) { refreshGoods(); });
    window["buyWithBackpack"].onToggle([this](bool) { refreshSelected(); });
    for (const char* box : {"ignoreCapacity", "ignoreEquipped", "showAllItems"})
        window[box].onToggle([this](bool) { refreshGoods(); });
    // The scroll bar holds the amount: typing in the box only sets the bar, and refreshQuantity
    // writes the bar's value back to the box.
    const Widget quantity = window["quantityScroll"];
    quantity.onChange("value", [this] { refreshQuantity(); });
    window["quantityBox"].onEdit([quantity](const QString& typed) {
        // Text that is no number counts as 0. The clamp works in 64 bits before the cast to int:
        // with a range of 1 to 33, 50 becomes 33 and 0 becomes 1.
        const qint64 wanted = parseNumber(typed).value_or(0);
        quantity.setValue(
            int(std::clamp<qint64>(wanted, quantity.get("minimum").toInt(), quantity.get("maximum").toInt())));
    });
}

void NpcTradeWindow::show()
{
    if (!game().isOnline())
        return;
    selectTab(kept().lists.buying.empty() ? TradeType::Sell : TradeType::Buy);
    m_window.show();
}

// Cancelling the deferred show keeps a trade that closes right after opening from bringing the
// window up afterwards.
void NpcTradeWindow::hide()
{
    m_showing.cancel();
    m_window.hide();
}

// The player's own way out, which also ends the trade in the game; the handler of the closed
// signal only has to hide the window.
void NpcTradeWindow::closeNpcTrade()
{
    game().npcTrade().close();
    kept().open = false;
    hide();
}

// m_type is set first, because currentList, canTrade and price read it during the refresh at the
// end.
void NpcTradeWindow::selectTab(TradeType type)
{
    m_type = type;
    const bool buying = type == TradeType::Buy;
    const Widget buyTab = m_window["buyTab"].setOn(buying);
    const Widget sellTab = m_window["sellTab"].setOn(!buying);
    m_window["tradeButton"].setText(buying ? buyTab.text() : sellTab.text());
    m_window["buyWithBackpack"].setVisible(buying);
    m_window["ignoreCapacity"].setVisible(buying);
    m_window["ignoreEquipped"].setVisible(!buying);
    m_window["showAllItems"].setVisible(!buying);
    m_window["sellAllButton"].setVisible(!buying);
    rebuildBoxes();
    refreshGoods();
}

void NpcTradeWindow::rebuildBoxes()
{
    clearSelection();
    m_window["searchText"].setText({});
    m_window["setupPanel"].setEnabled(false);
}

void NpcTradeWindow::refreshGoods()
{
    refreshSellAll();
    m_window["money"].setText(currency(kept().lists.money));
    m_window["capacity"].setText(weightText(m_capacity));

    const QString search = m_window["searchText"].text().toLower();
    std::vector<int> shown;
    const std::vector<TradeEntry>& list = currentList();
    for (int index = 0; index < std::ssize(list); ++index) {
        const bool found = search.isEmpty() || list[index].name.toLower().contains(search);
        const bool tradable = canTrade(list[index]);
        // Buying also lists matches the player cannot afford or carry, while selling hides what
        // cannot be sold unless showAllItems is checked. A selected entry that drops out of the
        // list is deselected.
        if (found && (m_type == TradeType::Buy || isChecked("showAllItems") || tradable))
            shown.push_back(index);
        else if (index == m_selected)
            clearSelection();
    }
    // An entry can stay listed and yet stop being tradable, for instance when the money runs out
    // on the buy tab.
    if (const TradeEntry* entry = selected(); entry && !canTrade(*entry))
        clearSelection();

    m_window["itemsPanel"].setRows(shown, [this](const Widget& box, int index) {
        const TradeEntry& entry = currentList()[index];
        QString text = entry.name;
        if (m_showWeight)
            text += "\n" + weightText(entry.weight);
        text += "\n" + currency(entry.price);
        const bool tradable = canTrade(entry);
        box.setText(text).set("usable", tradable).setOn(index == m_selected);
        ItemWidget(box["item"]).setItem(entry.item).onMouseRelease([this, item = entry.item](const MouseEvent& event) {
            return onPictureRelease(item, event);
        });
        box.onClick([this, index, tradable] {
            if (tradable)
                select(index);
        });
    });
    if (selected())
        refreshSelected();
}

const TradeEntry* NpcTradeWindow::selected() const
{
    const std::vector<TradeEntry>& list = currentList();
    return m_selected >= 0 && m_selected < std::ssize(list) ? &list[m_selected] : nullptr;
}

// refreshGoods marks the row and, through refreshSelected, sets the quantity range, so it must run
// before the maximum is read. Selling starts at that maximum, buying does not.
void NpcTradeWindow::select(int index)
{
    m_selected = index;
    refreshGoods();
    m_window["tradeButton"].setEnabled(true);
    if (m_type == TradeType::Sell)
        m_window["quantityScroll"].setValue(m_window["quantityScroll"].get("maximum").toInt());
}

void NpcTradeWindow::clearSelection()
{
    // Reset first: a change of the quantity below calls refreshQuantity, which would otherwise
    // fill the weight and price labels again.
    m_selected = -1;
    for (const char* label : {"name", "price", "weight"})
        m_window[label].setText({});
    m_window["tradeButton"].setEnabled(false);
    m_window["quantityScroll"].setRange(0, 0).setValue(0);
    m_window["quantityBox"].setRange(0, 0).setValue(0);
    m_window["setupPanel"].setEnabled(false);
}

void NpcTradeWindow::refreshSelected()
{
    const TradeEntry* entry = selected();
    if (!entry)
        return;
    const Widget quantity = m_window["quantityScroll"];
    if (m_type == TradeType::Buy) {
        const int most = mostToBuy(*entry, maxAmount(), kept().lists.money, m_capacity, isChecked("ignoreCapacity"));
        const qint64 single = price(*entry, true);
        // A price of 0 must not be divided by, so only most applies then. With 1000 money, a
        // single price of 30 and most at 100, the result is 33. Taking the minimum before the cast
        // keeps the quotient within int.
        const int byMoney = single > 0 ? int(std::min<qint64>(kept().lists.money / single, most)) : most;
        quantity.setRange(std::min(1, byMoney), byMoney);
    } else {
        const int most = int(std::min<qint64>(maxAmount(), sellQuantity(entry->itemId())));
        // The lower end is 1, or 0 when there is nothing to sell, so it never exceeds the upper
        // end.
        quantity.setRange(std::min(1, most), most);
    }
    m_window["quantityBox"].setRange(quantity.get("minimum").toInt(), quantity.get("maximum").toInt());
    m_window["name"].setText(entry->name);
    m_window["setupPanel"].setEnabled(true);
    // Called directly because the price can change while the amount stays the same, as when
    // buyWithBackpack is toggled.
    refreshQuantity();
}

void NpcTradeWindow::refreshQuantity()
{
    if (const TradeEntry* entry = selected()) {
        m_window["weight"].setText(weightText(entry->weight * m_window["quantityScroll"].value()));
        m_window["price"].setText(currency(price(*entry, false)));
    }
    m_window["quantityBox"].setValue(m_window["quantityScroll"].value());
}

// With single set it prices one item whatever the bar shows, as canTrade and the buying range
// need. The backpack box counts only when buying, so a check left in it does not affect selling.
qint64 NpcTradeWindow::price(const TradeEntry& entry, bool single) const
{
    const int amount = single ? 1 : m_window["quantityScroll"].value();
    if (m_type == TradeType::Buy)
        return buyingPrice(entry, amount, isChecked("buyWithBackpack"));
    return buyingPrice(entry, amount, false);
}

// With 5 held and 2 of them in equipment slots, 3 are left. The result stops at 0 because goods
// and inventory arrive through separate signals and may disagree for a moment.
qint64 NpcTradeWindow::sellQuantity(int itemId) const
{
    qint64 count = kept().lists.heldCount(itemId);
    const auto player = game().localPlayer();
    if (player && isChecked("ignoreEquipped")) {
        for (int slot = FirstEquipmentSlot; slot <= LastEquipmentSlot; ++slot) {
            if (const ItemPtr item = player->inventoryItem(slot); item && item->id() == itemId)
                count -= item->count();
        }
    }
    return std::max<qint64>(count, 0);
}

bool NpcTradeWindow::canTrade(const TradeEntry& entry) const
{
    if (m_type == TradeType::Sell)
        return sellQuantity(entry.itemId()) > 0;
    return (isChecked("ignoreCapacity") || m_capacity >= entry.weight) && kept().lists.money >= price(entry, true);
}

int NpcTradeWindow::maxAmount() const
{
    const bool large = m_type == TradeType::Sell && game().features().has(GameDoubleShopSellAmount);
    return large ? LargeSellAmount : LargestAmount;
}

void NpcTradeWindow::onTradeClick()
{
    const TradeEntry* entry = selected();
    const int amount = m_window["quantityScroll"].value();
    if (!entry || amount <= 0)
        return;
    if (m_type == TradeType::Buy)
        game().npcTrade().buy(entry->item, amount, isChecked("ignoreCapacity"), isChecked("buyWithBackpack"));
    else
        game().npcTrade().sell(entry->item, amount, isChecked("ignoreEquipped"));
}

// Uses the same entries and quantities as sellAll, so the tooltip lists what a click would ask
// for. 3 pieces at 20 and 5 at 10 give lines of 60 and 50 and a total of 110; the total is capped
// at MaxNumber.
void NpcTradeWindow::refreshSellAll()
{
    const Widget button = m_window["sellAllButton"].setEnabled(true).setTooltip({});
    QStringList lines;
    qint64 total = 0;
    for (const TradeEntry& entry : kept().lists.sellingEachItem()) {
        const qint64 quantity = sellQuantity(entry.itemId());
        if (quantity <= 0)
            continue;
        const qint64 worth = timesNumber(entry.price, quantity);
        lines << format("%d %s (%d gold)", quantity, entry.name, worth);
        total = std::min(MaxNumber, total + worth);
    }
    if (lines.isEmpty())
        button.setEnabled(false);
    else
        button.setTooltip(lines.join(u'\n') + format("\nTotal: %d gold", total));
}

void NpcTradeWindow::sellAll()
{
    for (const TradeEntry& entry : kept().lists.sellingEachItem()) {
        // The portions go by LargestAmount, whatever maxAmount() allows for a single sale.
        for (const int amount : batches(sellQuantity(entry.itemId()), LargestAmount))
            game().npcTrade().sell(entry.item, amount, isChecked("ignoreEquipped"));
    }
}

bool NpcTradeWindow::onPictureRelease(const ItemPtr& item, const MouseEvent& event)
{
    // After a left release with the right button held, the right button's own release still
    // follows. The flag swallows that event, which would otherwise open the menu.
    if (std::exchange(m_swallowRelease, false))
        return true;
    if (event.button == Qt::RightButton) {
        PopupMenu menu;
        menu.addOption(tr("Look"), [this, item] { game().npcTrade().inspect(item); });
        menu.display(ui(), event.position);
        return true;
    }
    if (event.button == Qt::LeftButton && event.held.testFlag(Qt::RightButton)) {
        game().npcTrade().inspect(item);
        m_swallowRelease = true;
        return true;
    }
    return false;
}

void NpcTradeWindow::setCurrency(const QString& currency, bool decimal)
{
    m_currency = currency;
    m_decimal = decimal;
    refreshGoods();
}

void NpcTradeWindow::setShowWeight(bool state)
{
    m_showWeight = state;
    m_window["weightDesc"].setVisible(state);
    m_window["weight"].setVisible(state);
    refreshGoods();
}

// Changes only what is visible; canTrade goes on comparing weights with m_capacity.
void NpcTradeWindow::setShowYourCapacity(bool state)
{
    for (const char* id : {"capacityDesc", "capacity", "ignoreCapacity"})
        m_window[id].setVisible(state);
}

} // namespace velmo::npctrade
