#include "game_storage/search_page.h"

#include "gamelib/formatting.h"
#include "gamelib/goods.h"

namespace velmo::storage {

bool SearchPage::onEdit(const QString& typed)
{
    const QString text = searchText(typed, typed.size());
    if (text == m_searchSent || byteLength(text) == 1)
        return false;
    m_searchSent = text;
    if (m_pc.state.tab < PokemonTab) {
        m_pc.channel.send("SEARCH", text);
        return false;
    }
    m_gSearch = text;
    if (text.isEmpty())
        m_gRes.reset();
    m_pc.channel.send("GFIND", text);
    return true;
}

void SearchPage::clear()
{
    m_gSearch.clear();
    m_searchSent.clear();
    m_gRes.reset();
    m_pc.window["searchEdit"].setText({});
}

void SearchPage::buildSearch()
{
    const bool answered = m_gRes && m_gRes->text.toLower() == m_gSearch.toLower();
    const SearchResult result = answered ? *m_gRes : SearchResult();
    const Widget page = m_pc.showPage("PCSearchPage");
    const QString notice = format(answered ? "Nada no PC com \"%s\"." : "Buscando \"%s\"...", m_gSearch);
    page["searchNote"].setText(result.hits.empty() ? QString() : result.note);
    page["searchPanel"].set("emptyText", notice).setRows(result.hits, [this](const Widget& row, const auto& hit) {
        std::visit([&](const auto& each) { showHit(row, each); }, hit);
    });
}

void SearchPage::showHit(const Widget& row, const PokemonHit& hit)
{
    QString info = format("Pokemon  -  Caixa %d, slot %d", hit.box, hit.slot);
    if (hit.ivPct >= 0)
        info += format("  -  IV %d%%", hit.ivPct);
    if (hit.locked)
        info += "  -  com cadeado";
    showGoods(row, m_pc.module.resources(), {true, hit.name, 0});
    row.set("title", format("%s  Nv %d", hit.name, hit.level)).set("info", info);
    row.set("price", "ver na caixa").set("locked", hit.locked);
    row.setTooltip(
        format("Clique para ir ate a caixa %d.\nRetirar manda o pokemon para a sua equipe/mochila.", hit.box));
    row.onClick([this, box = hit.box] {
        m_pc.pkSearch = {.text = m_gSearch.toLower()};
        goToTab(PokemonTab);
        m_pc.channel.send("BOX", box);
    });
    row["actionButton"].onClick([this, hit] {
        m_pc.vacate(hit.box, hit.slot);
        m_pc.channel.send("GWDP", hit.key);
    });
}

void SearchPage::showHit(const Widget& row, const ItemHit& hit)
{
    showGoods(row, m_pc.module.resources(), {false, hit.name, hit.clientId});
    row.set("title", format("%sx %s", amountText(hit.count), hit.name)).set("info", "Item  -  aba " + hit.tabName);
    row.set("price", "ver na aba").set("locked", false);
    row.setTooltip(
        format("Clique para ir ate a aba %s.\nRetirar usa a quantidade do campo de baixo (0 = tudo).", hit.tabName));
    row.onClick([this, tab = hit.tab] { goToTab(tab); });
    row["actionButton"].onClick([this, id = hit.id] { m_pc.channel.send("WD", id, m_pc.amount()); });
}

void SearchPage::goToTab(int tab)
{
    clear();
    m_pc.channel.send("GFIND", "");
    m_pc.channel.send("TAB", tab);
}

} // namespace velmo::storage
