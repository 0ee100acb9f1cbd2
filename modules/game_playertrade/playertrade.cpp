/*
 * Shows the running item trade in a small window in the right panel and passes accept, reject and
 * inspect on to the trade. Both offers live in the kept state, not in the widgets: a signal
 * updates that state first, and drawSide then draws from it. The first offer of either side makes
 * the window, later ones redraw only their own side, and a reload rebuilds both sides from what
 * was kept.
 */
#include "game_playertrade/playertrade.h"

#include "engine/ui/item_widget.h"
#include "engine/world/trade.h"
#include "game_interface/game_interface.h"

VELMO_MODULE(game_playertrade, velmo::playertrade::PlayerTrade)

namespace velmo::playertrade {

void PlayerTrade::init()
{
    Trade& trade = game().trade();
    scope().on(trade.ownOffered,
               [this](const QString& trader, const std::vector<ItemPtr>& items) { offer(false, trader, items); });
    scope().on(trade.counterOffered,
               [this](const QString& trader, const std::vector<ItemPtr>& items) { offer(true, trader, items); });
    scope().on(trade.closed, [this] {
        // Without clearing the kept offers, a reload would bring back a trade that has ended.
        kept() = {};
        destroy();
    });
    scope().onGameEnd([this] { destroy(); });

    // Tests the offered flags, not the items, because an offer may be empty.
    if (game().isOnline() && (kept().own.offered || kept().counter.offered)) {
        create();
        ItemWidget(m_window["tradeItem"]).setItem(kept().latest);
        drawSide(false);
        drawSide(true);
        reveal();
    }
}

void PlayerTrade::offer(bool counter, const QString& trader, const std::vector<ItemPtr>& items)
{
    // An offer replaces what its side offered before.
    (counter ? kept().counter : kept().own) = {trader, items, true};
    kept().latest = items.empty() ? nullptr : items.front();
    // Remembered before create sets m_window. Only a new window is scrolled to, so later offers
    // leave the panel where the player put it.
    const bool made = !m_window;
    if (made)
        create();
    ItemWidget(m_window["tradeItem"]).setItem(kept().latest);
    drawSide(counter);
    if (made)
        reveal();
}

void PlayerTrade::reveal()
{
    // On the next turn, once the right panel has laid out the window with its items, so that all of it shows.
    scope().defer([this] {
        // The trade may have closed before this turn came.
        if (m_window)
            m_window.scrollIntoView();
    });
}

void PlayerTrade::create()
{
    m_window = MiniWindow(scope().create("TradeWindow", module<interface::GameInterface>().getRightPanel()));
    m_window.setup(false);
    m_window.setId("tradeWindow");
    m_window.onClose([this] {
        // Closing rejects the trade and only hides the window; it is destroyed by the closed
        // signal or at the game's end.
        game().trade().reject();
        m_window.hide();
    });
    m_window["acceptButton"].onClick([this] { game().trade().accept(); });
}

void PlayerTrade::drawSide(bool counter)
{
    const Side& side = counter ? kept().counter : kept().own;
    m_window[counter ? "counterTradeLabel" : "ownTradeLabel"].setText(side.trader);
    m_window[counter ? "counterTradeContainer" : "ownTradeContainer"].fill(
        "TradeItem", side.items, [this, counter](const Widget& cell, const ItemPtr& item, int index) {
            cell.setId(format("%sItem%d", counter ? "counter" : "own", index));
            ItemWidget(cell).setItem(item).setVirtual(true);
            cell.onClick([this, counter, index] { game().trade().inspect(counter, index); });
        });
    // Only the counter offer decides whether there is something to accept.
    if (counter)
        m_window["acceptButton"].setEnabled(side.offered);
}

void PlayerTrade::destroy()
{
    if (m_window)
        m_window.destroy();
    m_window = {};
}

} // namespace velmo::playertrade
