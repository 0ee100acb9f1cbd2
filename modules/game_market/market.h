#pragma once

#include "game_market/book.h"
#include "game_market/catalogue.h"
#include "gamelib/module.h"

namespace velmo::market {

/// The item market window. The server opens it with what the player has; the player browses the items, reads an
/// item's offers, details and figures, trades with other players' offers and keeps offers of their own.
class Market : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    /// With `notify`, tells the server that the player left.
    Q_INVOKABLE void close(bool notify = true);
    Q_INVOKABLE void reset();
    /// A "Market Error" box, while the window shows.
    Q_INVOKABLE void displayMessage(const QString& text);
    Q_INVOKABLE bool isItemSelected() const { return m_selected.has_value(); }
    Q_INVOKABLE int getDepotCount(int tradeId) const;
    Q_INVOKABLE void refreshOffers();
    Q_INVOKABLE void refreshMyOffers();
    Q_INVOKABLE void createNewOffer();
    Q_INVOKABLE void incrementAmount();
    Q_INVOKABLE void decrementAmount();

private:
    /// What the last market-enter said; it outlasts the window and a logout.
    struct Information {
        qint64 balance = 0;
        int totalOffers = 0;
        int vocation = 0;
        std::map<int, int> depotItems;
    };

    struct Table {
        const char* id;
        TableKind kind;
        int offerType;
        SortOrder order;
    };

    // market.cpp: the window, the catalogue, the selection, the details
    void wire(const Widget& window);
    void wireBrowse(const Widget& window);
    void enter(const MarketEntry& entry);
    void showDetail(const MarketDetail& detail);
    void showMainTab(bool myOffers);
    void showOffersTab(bool history);
    void showRightTab(int tab);
    ItemFilter filter() const;
    void updateCurrentItems();
    void loadMarketItems(int category);
    void refreshItemsWidget(int reselect = 0);
    void drawItems();
    void select(const MarketItem& item);
    void clearSelectedItem();
    void clearDetails();
    void drawBalance();
    const MarketItem* selectedItem() const;
    QString itemName(const MarketOffer& offer) const;
    void browse(int requestId);

    // offers.cpp: the tables, trading, creating and cancelling
    void wireOffers(const Widget& window);
    void wireCreate(const Widget& window);
    void showOffers(int requestId, const std::vector<MarketOffer>& offers);
    void clearItemOffers();
    void clearOwnOffers();
    void disableTrading();
    void drawTables();
    void drawTable(Table& table);
    void sortBy(Table& table, int column);
    void pick(const Table& table, const MarketOffer& offer);
    void openAmountWindow(int type);
    void closeAmountWindow();
    void acceptMarketOffer(int amount, MarketOfferId id);
    void cancelOwnOffer(int type);
    void resetCreateOffer(bool clearFee);
    void enableCreateOffer(bool on);
    void kindChanged();
    void fieldChanged(const char* field);
    void drawFee();

    FeatureWindow m_window;
    Subscription m_windowLock;
    Subscription m_boxLock;
    Widget m_amountWindow;
    Subscription m_amountLock;

    std::optional<Catalogue> m_catalogue;
    std::vector<MarketItem> m_currentItems;
    Information m_information;
    bool m_entered = false;
    std::optional<int> m_selected;
    qint64 m_averagePrice = 0;
    /// On while the selection is put back after a market-enter: no browse request goes out.
    bool m_silent = false;

    OfferBook m_itemOffers;
    OfferBook m_ownOffers;
    /// By `MarketOffer::Buy` and `Sell`: the offer to sell to and the one to buy from.
    std::array<std::optional<MarketOffer>, 2> m_picked;
    std::array<std::optional<MarketOffer>, 2> m_pickedOwn;
    std::array<Table, 4> m_tables{{
        {"buyingTable", TableKind::Item, MarketOffer::Buy, {3, true}},
        {"sellingTable", TableKind::Item, MarketOffer::Sell, {3, false}},
        {"myBuyingTable", TableKind::Own, MarketOffer::Buy, {2, true}},
        {"mySellingTable", TableKind::Own, MarketOffer::Sell, {2, true}},
    }};
    qint64 m_fee = 20;
    /// Wall-clock milliseconds; 0 before the first create request.
    qint64 m_lastCreatedOffer = 0;
    bool m_settingFields = false;
    QString m_balanceColor = NeutralBalance;
};

} // namespace velmo::market
