#include "game_storage/market_page.h"

#include "gamelib/duration.h"
#include "gamelib/formatting.h"
#include "gamelib/goods.h"

namespace velmo::storage {
namespace {

QString titleOf(const PlayerMarketOffer& offer)
{
    if (offer.isPokemon)
        return format("%s  Nv %d", offer.name, offer.level);
    return offer.count > 1 ? format("%sx %s", amountText(offer.count), offer.name) : offer.name;
}

QString fateOf(const PlayerMarketOffer& offer, qint64 now)
{
    if (offer.isActive())
        return format("Ativo - expira em %d dia(s)",
                      std::max<qint64>(0, (offer.endsAt - now + SecondsPerDay - 1) / SecondsPerDay));
    if (offer.isSold())
        return "Vendido para " + offer.buyer;
    if (offer.status == u"EXPIRADO")
        return "Expirou - voltou para o PC";
    return offer.status == u"CANCELADO" ? "Cancelado - voltou para o PC" : offer.status;
}

} // namespace

void MarketPage::buildMarket()
{
    const bool own = m_pc.state.tab == OwnOffersTab;
    const Widget page = m_pc.showPage("PCMarketPage");
    buildFilters(page["marketFilters"].setVisible(!own));
    m_list = page["marketPanel"];
    m_list.set("emptyText",
               own ? "Voce nao tem anuncios. Use o carrinho para anunciar." : "Nenhum anuncio encontrado.");
    drawOffers();
}

void MarketPage::drawOffers()
{
    const bool own = m_pc.state.tab == OwnOffersTab;
    m_list.setRows(m_pc.state.offers, [this, own](const Widget& row, const PlayerMarketOffer& offer) {
        showGoods(row, m_pc.module.resources(), {offer.isPokemon, offer.name, offer.clientId});
        row.set("title", titleOf(offer)).set("price", moneyText(offer.price, offer.currency));
        row.onClick([this, offer] {
            if (offer.isPokemon)
                m_pc.channel.send("MINFO", offer.id);
        });
        own ? showOwnOffer(row, offer) : showOffer(row, offer);
    });
}

void MarketPage::buildFilters(const Widget& bar)
{
    const Refresh& state = m_pc.state;
    const auto market = std::ranges::find(state.tabs, MarketTab, &Tab::index);
    std::vector<Tab> filters{{MarketTab, "Todas", 0, market == state.tabs.end() ? 0 : market->count}};
    filters.insert(filters.end(), state.filters.begin(), state.filters.end());
    bar.fill("PCFilter", filters, [&](const Widget& button, const Tab& filter) {
        button.setText(filter.name.toUpper()).setTooltip(format("%d anuncio(s)", filter.count));
        button.setOn(filter.index == state.tab).onClick([this, tab = filter.index] {
            if (tab != m_pc.state.tab)
                m_openTab(tab);
        });
    });
}

void MarketPage::showOffer(const Widget& row, const PlayerMarketOffer& offer)
{
    QString info = "Vendedor: " + offer.seller;
    if (!offer.extra.isEmpty())
        info += "  -  " + offer.extra;
    if (offer.isPokemon)
        info += "  -  clique para ver o resumo";
    row.set("info", info).set("infoColor", palette::quiet);
    row.setTooltip(format("%s\n%s\nPreco: %s", titleOf(offer), info, moneyText(offer.price, offer.currency)));

    const bool armed = m_armedOffer.isArmed(QString::number(offer.id));
    const Widget button = row["actionButton"].show().setEnabled(!offer.isOwn).set("primary", armed);
    button.setText(offer.isOwn ? "Seu" : armed ? "Confirmar?" : "Comprar");
    // The server counts the two clicks itself; the mark only gives the button its text, for as long as it holds.
    button.onClick([this, id = offer.id] {
        m_armedOffer.confirms(QString::number(id));
        m_pc.channel.send("BUY", id);
    });
}

void MarketPage::showOwnOffer(const Widget& row, const PlayerMarketOffer& offer)
{
    row.set("info", fateOf(offer, m_pc.now())).setTooltip({});
    row.set("infoColor", offer.isSold() ? palette::success : offer.isActive() ? palette::quiet : palette::hint);
    const Widget button = row["actionButton"].setVisible(offer.isActive()).setEnabled(true).set("primary", false);
    button.setText("Cancelar").onClick([this, id = offer.id] { m_pc.channel.send("CANCEL", id); });
}

} // namespace velmo::storage
