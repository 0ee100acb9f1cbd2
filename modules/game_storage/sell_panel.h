#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// Fills the cart, gives its entries their prices and lists them on the market.
class SellPanel {
public:
    explicit SellPanel(PcContext& pc) : m_pc(pc) {}

    void addToCart();
    void updateCart();
    void openSellPanel();

private:
    void buildSellList();
    void showEntry(const Widget& row, size_t index);
    void confirmSell();

    PcContext& m_pc;
    Widget m_panel;
    /// The rows address their entries by place, so they are drawn anew when one goes.
    size_t m_rows = 0;
};

} // namespace velmo::storage
