/*
 * Runs the window of species: it asks the server for the list and for details, and shows the
 * answers. LIST messages gather in m_receiving until LIST_END moves them to m_species; refilter
 * copies the species that pass the filter to m_filtered, and renderGrid draws one page of those. A
 * click on a registered card asks for its details, which come back as DETAIL and go to the pane.
 * The pane exists only once the window has been wired, so the answers reach it through pane().
 */
#include "game_pokedex/pokedex.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/creature_widget.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "gamelib/formatting.h"
#include "gamelib/pokemon_type.h"

VELMO_MODULE(game_pokedex, velmo::pokedex::Pokedex)

namespace velmo::pokedex {
namespace {

constexpr int OPCODE = 102;
constexpr int PageSize = 20;

// Serves both to wire the buttons and to light the one whose states are in force.
constexpr std::pair<const char*, Filter::States> StateButtons[] = {{"filterAll", Filter::States::All},
                                                                   {"filterSeen", Filter::States::Seen},
                                                                   {"filterCaught", Filter::States::Caught},
                                                                   {"filterMissing", Filter::States::Missing}};

} // namespace

void Pokedex::init()
{
    log::info("[Pokedex] VELMO V3 carregada (tentativas X/Y + evolucao)");
    m_window = scope().window("pokedex", [this](const Widget& window) { wireWindow(window); });
    scope().prepareAtGameStart(m_window);
    m_channel = scope().channel(OPCODE);
    scope().reopenAfterReload(m_window, "pokedex", m_channel);
    listen();
    scope().onGameStart([this] {
        module<topmenu::TopMenu>().addGameButton(
            gameScope(),
            {"pokedexButton", "Pokedex", scope().folder() + "/images/topbutton.png", [this] { toggle(); }});
    });
    scope().onGameEnd([this] { onGameEnd(); });
}

void Pokedex::toggle()
{
    // Opening only sends the request; the window appears in onListEnd, when the list has come.
    if (m_window.isVisible())
        m_window.hide();
    else
        m_channel.send("OPEN");
}

void Pokedex::wireWindow(const Widget& window)
{
    // Selects the relative in the grid at once, without waiting for the answer. A form has no such
    // step: the grid follows when onDetail selects the base name.
    const auto onRelative = [this](const QString& name) {
        goToSpecies(name);
        requestDetail(name);
    };
    m_pane.emplace(
        window["detailPane"], module<pokemonmoves::PokemonMoves>(),
        [this](const QString& form) { requestDetail(form); }, onRelative);
    window["prevPageButton"].setId("prevPage").onClick([this] { renderGrid(m_page - 1); });
    window["nextPageButton"].setId("nextPage").onClick([this] { renderGrid(m_page + 1); });
    window["grid"].onWheel([this](int notches, const MouseEvent&) {
        // Turning the wheel up goes back a page. renderGrid clamps the number, so at either end
        // the same page is drawn again.
        renderGrid(notches > 0 ? m_page - 1 : m_page + 1);
        return true;
    });
    window["progressTrack"]["fill"].setId("progressFill");
    window["pityTrack"]["fill"].setId("pityFill");
    wireFilters(window);
    refilter();
    // Made by the first answer with details.
    window.compileAhead({"DexFormButton"});
}

void Pokedex::wireFilters(const Widget& window)
{
    for (const auto& button : StateButtons) {
        window[button.first].onClick([this, states = button.second] {
            m_filter.states = states;
            refilter();
        });
    }
    // Wires one button to one stepping method of the filter: a left click steps forward, a right
    // click back, and the grid is filtered anew each time.
    const auto cycle = [this](const Widget& button, void (Filter::*change)(int)) {
        const auto step = [this, change](int by) {
            (m_filter.*change)(by);
            refilter();
        };
        button.onClick([step] { step(1); }).onRightClick([step](const MouseEvent&) { step(-1); });
    };
    cycle(window["typeButton"], &Filter::stepType);
    cycle(window["genButton"], &Filter::stepGeneration);
    window["searchEdit"].onEdit([this](const QString& text) {
        m_filter.search = text.trimmed().toLower();
        refilter();
    });
}

DetailPane& Pokedex::pane()
{
    // Asking for the widget makes sure that the window is built, and with it m_pane, which
    // wireWindow fills. Without this, an answer that comes before the window exists would
    // dereference an empty optional.
    m_window.widget();
    return *m_pane;
}

void Pokedex::listen()
{
    m_channel.on("LIST", [this](const Message& message) {
        // A list may span several messages. The species in view stay untouched until its end
        // arrives.
        readLines(message, {{"L", [this](const Record& record) { m_receiving.push_back(Species::read(record)); }}});
    });
    m_channel.on("LIST_END", [this](const Message& message) { onListEnd(message.head()); });
    m_channel.on("DETAIL", [this](const Message& message) { onDetail(Detail::read(message)); });
    m_channel.on("DENY", [this](const Message& message) {
        pane().showNotice(message.record().text(3, "Pokemon nao registrado."));
    });
}

void Pokedex::onListEnd(const Record& record)
{
    // Leaves m_receiving empty, or the next list would be added to this one.
    m_species = std::exchange(m_receiving, {});
    // The maxima take fields 5 to 10, just before the focus in 11. They are kept because onDetail
    // needs them to scale the bars of each later answer.
    m_maxima = readStats(record, 5, 1);
    m_window.show();
    const qint64 caught = record.number(3);
    // Without a total from the server, the length of the list stands in.
    const qint64 total = record.number(4, std::ssize(m_species));
    m_window["progressLabel"].setText(format("Vistos %d   Capturados %d   Total %d", record.number(2), caught, total));
    m_window["progressTrack"].setRatio(double(caught), double(total));

    const QString focus = record.text(11);
    // With no species to focus on, the player's filter and page survive the new list.
    if (focus.isEmpty()) {
        refilter(m_page);
        return;
    }
    // The filter is cleared so that it cannot hide the species in focus, and the search box too,
    // as it would otherwise show a text that no longer filters.
    m_filter = {};
    m_window["searchEdit"].setText({});
    refilter();
    goToSpecies(focus);
}

void Pokedex::onDetail(const Detail& detail)
{
    pane().renderDetail(detail, m_maxima);
    // Uses the base name, so the details of a form still mark the card of its species.
    goToSpecies(detail.baseName);
    m_window.show();
    // On a small screen it lies beyond the window's edge.
    m_window["detailPane"].scrollIntoView();
}

void Pokedex::onGameEnd()
{
    m_receiving.clear();
    m_species.clear();
    m_filtered.clear();
    m_selected.clear();
    // Tests m_pane directly, since pane() would build the window just to reset it.
    if (m_pane)
        m_pane->reset();
}

void Pokedex::onCardClick(const Species& species)
{
    // An unregistered species gets a notice only: no request is sent, and the earlier selection
    // stays.
    if (!species.isRegistered()) {
        pane().showNotice(dexNumberText(species.number)
                          + "  ???\nUse a Pokedex em um pokemon selvagem para registrar.");
        return;
    }
    m_selected = species.name;
    requestDetail(species.name);
    // Draws the same page again, so that the mark moves to the clicked card before the answer
    // comes.
    renderGrid(m_page);
}

void Pokedex::refilter(int page)
{
    m_filtered.clear();
    // Keeps the order of m_species, on which goToSpecies relies when it turns a position into a
    // page.
    std::ranges::copy_if(m_species, std::back_inserter(m_filtered),
                         [this](const Species& species) { return m_filter.passes(species); });
    drawFilters();
    renderGrid(page);
}

void Pokedex::goToSpecies(const QString& name)
{
    m_selected = name;
    const auto found = std::ranges::find_if(m_filtered, [&](const Species& one) { return isSameName(one.name, name); });
    // Positions start at 0 and pages at 1, so position 47 lies on page 47 / 20 + 1 = 3. A species
    // that the filter hides stays selected, but the page does not change.
    renderGrid(found == m_filtered.end() ? m_page : int(found - m_filtered.begin()) / PageSize + 1);
}

void Pokedex::renderGrid(int page)
{
    const int count = int(m_filtered.size());
    // Rounds up: 41 species need (41 + 19) / 20 = 3 pages. None would give 0, so at least one page
    // is kept, which also gives clamp a valid range.
    const int pages = std::max(1, (count + PageSize - 1) / PageSize);
    m_page = std::clamp(page, 1, pages);
    // Page 3 skips the first 40 species and takes up to 20, fewer on the last page.
    m_window["grid"].fill("DexCard",
                          m_filtered | std::views::drop((m_page - 1) * PageSize) | std::views::take(PageSize),
                          [this](const Widget& card, const Species& species) { drawCard(card, species); });
    m_window["emptyLabel"].setVisible(count == 0);
    m_window["pager"].set("page", m_page).set("pages", pages).setText(format("%d / %d  (%d)", m_page, pages, count));
}

void Pokedex::drawCard(const Widget& card, const Species& species)
{
    const bool registered = species.isRegistered();
    const QString number = dexNumberText(species.number);
    card.set("registered", registered).setOn(registered && isSameName(species.name, m_selected));
    card.setTooltip(registered ? format("%s %s\nLooktype %d", number, species.name, species.look.type)
                               : "Nao registrado");
    // The card keeps its own copy of the species, as m_filtered is rebuilt with each change of the
    // filter.
    card.onClick([this, species] { onCardClick(species); });
    card["number"].setText(number);
    card["name"].setText(species.name);
    card["caught"].setVisible(species.state == State::Caught);
    CreatureWidget(card["creature"]).setOutfit(species.look).setVisible(registered && species.look.type != 0);
}

void Pokedex::drawFilters()
{
    for (const auto& [id, states] : StateButtons)
        m_window[id].setOn(states == m_filter.states);
    // A type or generation of 0 means that it is not filtered by.
    m_window["typeButton"].setText("Tipo: " + (m_filter.type == 0 ? "Todos" : typeName(m_filter.typeKey())));
    m_window["genButton"].setText(m_filter.generation == 0 ? "Geracao: Todas"
                                                           : format("Geracao: %d", m_filter.generation));
}

} // namespace velmo::pokedex
