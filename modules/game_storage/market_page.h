#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// The offers of the player market under their filters, and the player's own.
class MarketPage {
public:
    MarketPage(PcContext& pc, std::function<void(int tab)> openTab) : m_pc(pc), m_openTab(std::move(openTab)) {}

    void buildMarket();
    void disarm() { m_armedOffer.disarm(); }

private:
    void buildFilters(const Widget& bar);
    void drawOffers();
    void showOffer(const Widget& row, const PlayerMarketOffer& offer);
    void showOwnOffer(const Widget& row, const PlayerMarketOffer& offer);

    PcContext& m_pc;
    std::function<void(int)> m_openTab;
    Widget m_list;
    TwoClick m_armedOffer{m_pc.module, 4s, [this] { drawOffers(); }};
};

} // namespace velmo::storage
