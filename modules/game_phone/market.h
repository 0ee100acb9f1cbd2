#pragma once

#include "engine/core/record.h"
#include "engine/ui/widget.h"
#include "game_phone/app.h"
#include "gamelib/player_market_offer.h"

#include <optional>

namespace velmo::phone {

/// The phone's own view of the player market: offers, the player's own offers, and listing from the PC.
class Market : PhoneApp {
public:
    explicit Market(Phone& phone);

    void wire(const Widget& window);
    /// Asks for the market as the server last showed it.
    void open();

private:
    struct Filter {
        qint64 number = 0;
        QString caption;
        qint64 count = 0;
        bool sell = false;
    };
    struct Tab {
        qint64 index = 0;
        QString name;
        qint64 count = 0;
    };
    struct Offer {
        PlayerMarketOffer offer;
        /// An O row, with its status and buyer where an M row has its seller and information.
        bool fate = false;
    };
    struct Entry {
        bool pokemon = false;
        qint64 box = 0;
        qint64 slot = 0;
        QString key;
        int clientId = 0;
        qint64 count = 1;
        QString name;
        QString label;
        QString info;
    };

    void showMarket(const Message& message);
    void showOffer(const Widget& row, const Offer& shown);
    void showFilters(const std::vector<std::pair<qint64, qint64>>& counts);
    void showSellList(const Message& message);
    void showSellRows();
    void showTabs();
    void pick(int at);
    void updateSellPanel();
    void nextCurrency();
    void doSell();
    void requestMarket(qint64 filter);
    void requestSell(qint64 tab, qint64 page);

    qint64 m_filter = -1;
    qint64 m_page = 1;
    qint64 m_pages = 1;
    std::vector<Offer> m_offers;

    std::vector<Tab> m_tabs;
    std::vector<Entry> m_entries;
    std::optional<int> m_picked;
    // The chosen currency stays for the module's life, across openings and games.
    int m_currency = 0;
    qint64 m_cat = 0;
    qint64 m_sellPage = 1;
    qint64 m_sellPages = 1;
};

} // namespace velmo::phone
