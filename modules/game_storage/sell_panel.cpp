#include "game_storage/sell_panel.h"

#include "gamelib/digits.h"
#include "gamelib/goods.h"

namespace velmo::storage {

void SellPanel::addToCart()
{
    if (const StoredPokemon* pokemon = m_pc.selectedPokemon()) {
        m_pc.cart.add({.isPokemon = true, .box = m_pc.state.box, .slot = m_pc.selectedSlot(), .name = pokemon->name});
    } else if (const StoredItem* item = m_pc.selectedItem()) {
        CartEntry entry{.id = item->id, .clientId = item->clientId, .name = item->name, .max = item->count};
        entry.setCount(m_pc.amount());
        m_pc.cart.add(entry);
    }
    m_pc.redrawFooter();
}

void SellPanel::updateCart()
{
    const auto& entries = m_pc.cart.entries;
    m_pc.window["cartLabel"].setText(format("Carrinho (%d)", entries.size()));
    m_pc.window["cartSummary"].setText(m_pc.cart.summary());
    m_pc.window["sellButton"].setEnabled(!entries.empty());
    if (entries.empty())
        m_panel.hide();
    else if (m_panel.isShown() && m_rows != entries.size())
        buildSellList();
}

void SellPanel::openSellPanel()
{
    m_panel = m_pc.overlay("PCSellPanel", "sellPanel");
    m_panel["sellConfirm"].onClick([this] { confirmSell(); });
    m_panel["sellCancel"].onClick([this] {
        m_panel.hide();
        updateCart();
    });
    buildSellList();
    m_panel.show().raise();
}

void SellPanel::buildSellList()
{
    m_rows = m_pc.cart.entries.size();
    m_panel["sellList"].fill("PCSellRow", m_pc.cart.entries,
                             [this](const Widget& row, const CartEntry&, int index) { showEntry(row, index); });
    m_panel["sellNote"]
        .setText("Preco total do lote. O item sai do PC e volta se nao vender em 7 dias.")
        .setColor(palette::hint);
}

void SellPanel::showEntry(const Widget& row, size_t index)
{
    auto& entries = m_pc.cart.entries;
    const CartEntry& entry = entries[index];
    showGoods(row, m_pc.module.resources(), {entry.isPokemon, entry.name, entry.clientId});
    row["name"].setText(entry.isPokemon ? format("%s (caixa %d)", entry.name, entry.box) : entry.name);
    keepDigits(
        row["countEdit"].setText(QString::number(entry.count)).setVisible(!entry.isPokemon),
        [&entries, index](const QString& digits) { entries.at(index).setCount(parseNumber(digits).value_or(1)); });
    keepDigits(row["priceEdit"].setText(entry.price),
               [&entries, index](const QString& digits) { entries.at(index).price = digits; });

    const Widget button = row["currencyButton"].setText(currencyLabel(MarketCurrencies[entry.currency]));
    button.onClick([&entries, index, button] {
        size_t& currency = entries.at(index).currency;
        currency = (currency + 1) % MarketCurrencies.size();
        button.setText(currencyLabel(MarketCurrencies[currency]));
    });
    row["removeButton"].onClick([this, &entries, index] {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        m_pc.redrawFooter();
    });
}

void SellPanel::confirmSell()
{
    auto& entries = m_pc.cart.entries;
    if (const auto unpriced = std::ranges::find(entries, 0, &CartEntry::priceNumber); unpriced != entries.end()) {
        m_panel["sellNote"].setText(format("Defina o preco de %s.", unpriced->name)).setColor(palette::failure);
        return;
    }
    for (const CartEntry& entry : std::exchange(entries, {}))
        m_pc.channel.sendText(entry.sellCommand());
    updateCart();
    m_pc.channel.send("TAB", OwnOffersTab);
}

} // namespace velmo::storage
