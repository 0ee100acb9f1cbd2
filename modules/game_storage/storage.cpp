#include "game_storage/storage.h"

#include "game_storage/summary_panel.h"
#include "game_storage/tab_column.h"

VELMO_MODULE(game_storage, velmo::storage::Storage)

namespace velmo::storage {
namespace {

constexpr int OPCODE = 94;

/// What the PC showed when the modules were reloaded.
struct Kept {
    Refresh state;
    Balances balances{};
    NameFilter pkSearch;
};

} // namespace

void Storage::init()
{
    m_pc.channel = scope().channel(OPCODE);
    listen(m_pc.channel);
    m_pc.window = scope().window("storage", [this](const Widget& window) { wire(window); });
    scope().prepareAtGameStart(m_pc.window, [this](const Widget&) { m_pc.showPage("PCBoxPage"); });
    m_clickHook.installClickHook(*this);
    scope().onGameEnd([this] {
        m_pc.cart = {};
        m_market.disarm();
        hide(true);
    });
    scope().onExit([this] {
        if (game().isOnline())
            *game().keptForGame<Kept>() = {m_pc.state, m_pc.balances, m_pc.pkSearch};
    });
    scope().reopenAfterReload(m_pc.window, "storage", [this] {
        const Kept& kept = *game().keptForGame<Kept>();
        m_pc.balances = kept.balances;
        m_pc.pkSearch = kept.pkSearch;
        onRefresh(kept.state);
    });
}

void Storage::wire(const Widget& window)
{
    window.onClose([this] { hide(); }).onDrop([this](const Drag& drag) { return m_grids.deposit(drag); });
    window.onEnter([this] {
        const auto box = m_pc.pkSearch.nextBox(m_pc.state.box);
        if (box && m_pc.state.tab == PokemonTab && !m_search.isActive())
            openBox(*box);
    });
    wireArrow(window["prevButton"], -1);
    wireArrow(window["nextButton"], 1);
    window["searchEdit"].onEdit([this](const QString& text) {
        if (m_search.onEdit(text))
            drawContent();
    });
    window["cartAddButton"].onClick([this] { m_sell.addToCart(); });
    window["sellButton"].onClick([this] { m_sell.openSellPanel(); });
    m_footer.wire(window["footer"]);
}

void Storage::wireArrow(const Widget& arrow, int step)
{
    arrow.onClick([this, step] { changePage(step); });
    arrow.onDrop([this, step](const Drag& drag) { return m_grids.movePokemon(drag, m_pc.state.boxBeside(step), 0); });
}

void Storage::hide(bool fromServer)
{
    if (!m_pc.window.exists())
        return;
    if (m_pc.window.isVisible() && !fromServer)
        m_pc.channel.send("CLOSE");
    m_pc.window.hide();
    for (const Widget& panel : m_pc.window["overlays"].children())
        panel.hide();
    m_search.clear();
    m_pc.selectEntry({});
}

void Storage::listen(const Channel& channel)
{
    channel.on("CLOSE", [this](const Message&) { hide(true); });
    channel.on("PCIDS", [this](const Message& message) { m_clickHook.setIds(message.record()); });
    channel.on("GRES", [this](const Message& message) {
        m_search.onResult(message);
        if (m_search.isActive())
            m_search.buildSearch();
    });
    channel.on("PKS", [this](const Message& message) {
        m_pc.pkSearch = NameFilter::read(message.record());
        drawFooter();
    });
    channel.on("INFO", [this](const Message& message) { showSummary(m_pc, message); });
    // A refresh may begin with any of its lines, and one without its header still brings the balances.
    channel.otherwise([this](const Message& message) { onRefresh(Refresh::read(message)); });
}

void Storage::onRefresh(Refresh refresh)
{
    m_pc.balances = refresh.balances.value_or(m_pc.balances);
    if (!refresh.hasHeader)
        return drawFooter();

    const Refresh before = std::exchange(m_pc.state, std::move(refresh));
    const Refresh& state = m_pc.state;
    const StoredPokemon* was = before.pokemonAt(m_pc.selectedSlot());
    const StoredPokemon* is = m_pc.selectedPokemon();
    const bool samePokemon = was && is && was->name == is->name && before.box == state.box;
    if (before.tab != state.tab || !(samePokemon || m_pc.selectedItem()))
        m_pc.selected.reset();
    m_pc.cart.dropChanged(state);

    m_pc.window["pages"].set("place", format("%d %d %d", state.tab, state.box, state.page));
    m_pc.window["summaryLabel"].setText(state.summary);
    buildTabs(m_pc, [this](int tab) { openTab(tab); });
    drawContent();
    if (!m_pc.window.isVisible()) {
        m_pc.window.show();
        // The other tabs' pages and their rows, so that a tab's first answer only has to make them.
        m_pc.window.widget().compileAhead({"PCItemPage", "PCMarketPage", "PCSearchPage", "PCForgePage", "PCForgeAttr",
                                           "PCForgeCost", "PCSellPanel", "PCSellRow", "PCInfoPanel"});
    }
}

void Storage::drawContent()
{
    const Refresh& state = m_pc.state;
    const Section section = state.section();
    QString place = format("Pagina %d / %d", state.page, state.pages);
    m_pc.window.widget().set("forging", section == Section::Forge);
    if (m_search.isActive()) {
        place = "Busca no PC";
        m_search.buildSearch();
    } else if (section == Section::Pokemon) {
        place = format("Caixa %d / %d", state.box, state.boxes);
        m_grids.buildPokeGrid();
    } else if (section == Section::Items) {
        m_grids.buildItemGrid();
    } else if (section == Section::Market) {
        m_market.buildMarket();
    } else {
        m_forge.buildForge();
    }
    m_pc.window["pageLabel"].setText(place);
    drawFooter();
}

void Storage::drawFooter()
{
    if (!m_pc.window.exists())
        return;
    m_pc.window["pages"].set("selectedKey", m_pc.selected.value_or(-1));
    m_footer.updateFooter(m_search.isActive());
    m_sell.updateCart();
}

void Storage::openTab(int tab)
{
    m_search.clear();
    m_pc.pkSearch = {};
    m_pc.selectEntry({});
    m_pc.channel.send("TAB", tab);
}

void Storage::changePage(int step)
{
    if (m_pc.state.tab == PokemonTab)
        openBox(m_pc.state.boxBeside(step));
    else
        m_pc.channel.send("PAGE", m_pc.state.pageBeside(step));
}

void Storage::openBox(int box)
{
    m_pc.selectEntry({});
    m_pc.channel.send("BOX", box);
}

} // namespace velmo::storage
