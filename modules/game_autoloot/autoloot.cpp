/*
 * Connects the auto-loot window with the messages of its channel. Clicks and drops are sent as
 * requests, and the list, the mode and the page on show change when a LIST or RESULTS message
 * comes back, not at the click. LIST replaces m_state and redraws everything; RESULTS updates
 * m_search and redraws the results. The chosen filter is the part kept locally, and a LIST without
 * staff rights resets it.
 */
#include "game_autoloot/autoloot.h"

#include "engine/ui/item_widget.h"
#include "engine/ui/palette.h"
#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_autoloot, velmo::autoloot::AutoLoot)

namespace velmo::autoloot {
namespace {

constexpr int OPCODE = 92;
constexpr Color Orange = palette::warning;

QString filterHint(const QString& filter)
{
    return filter == u"id" ? "Digite o ID do item (ex: 2160)" : "Digite parte do nome (ex: stone, candy, gem)";
}

} // namespace

void AutoLoot::init()
{
    // The channel is set up first, since the window's buttons send through it and the reopening
    // below is given it.
    m_channel = scope().channel(OPCODE);
    m_channel.on("LIST", [this](const Message& message) { onList(message); });
    m_channel.on("RESULTS", [this](const Message& message) { onResults(message); });
    m_window = scope().window("autoloot", [this](const Widget& window) { wire(window); });
    scope().key("Ctrl+Shift+A", [this] { toggle(); });
    scope().reopenAfterReload(m_window, "autoloot", m_channel, [this] { m_window.show(); });
}

// Ends with a full draw, so a newly built window shows the state already held instead of waiting
// for the next message.
void AutoLoot::wire(const Widget& window)
{
    window.onClose([this] { hide(); }).onDrop([this](const Drag& drag) { return onDrop(drag); });
    window["toggleButton"].onClick([this] { toggleSystem(); });
    window["modeAllButton"].onClick([this] { setMode(MODE_ALL); });
    window["modeListButton"].onClick([this] { setMode(MODE_LIST); });
    window["filterName"].onClick([this] { setFilter("name"); });
    window["filterId"].onClick([this] { setFilter("id"); });
    window["searchEdit"].onEnter([this] { doSearch(); });
    window["searchButton"].onClick([this] { doSearch(); });
    window["pagerPrev"].onClick([this] { prevPage(); });
    window["pagerNext"].onClick([this] { nextPage(); });
    window["clearButton"].onClick([this] { clear(); });
    draw();
}

void AutoLoot::show()
{
    if (!game().isOnline())
        return;
    m_window.show();
    m_window["searchEdit"].focus();
    // Asks for the list on each call; what is on show until the answer comes is the last known
    // state.
    m_channel.send("REQ");
}

void AutoLoot::setMode(int mode)
{
    // Anything other than MODE_LIST goes out as MODE_ALL. The buttons follow when the new state
    // arrives.
    m_channel.send("MODE", mode == MODE_LIST ? MODE_LIST : MODE_ALL);
}

void AutoLoot::setFilter(const QString& filter)
{
    // "name" is open to everyone, "id" needs staff, and any other value is ignored.
    if (filter != u"name" && (filter != u"id" || !m_state.staff))
        return;
    m_filter = filter;
    // Starts a fresh search with just the mode set, dropping the old query, page and results. An
    // id search could not continue from the pages of a name search.
    m_search = {.mode = filter};
    drawResults();
    // With the results gone, this also puts the hint for the new filter into the info line.
    drawFilter();
    m_window["searchEdit"].focus();
}

void AutoLoot::doSearch()
{
    const QString text = searchText(m_window["searchEdit"].text().trimmed());
    if (text.isEmpty())
        return;
    bool isNumber = false;
    // Just the flag matters; the text itself is sent. A number too large for 64 bits fails here as
    // letters do.
    text.toLongLong(&isNumber);
    if (m_filter == u"id" && !isNumber)
        return showInfo("Digite so numeros para buscar por ID.", Orange);
    // Counted after trimming, so "a " is refused and "ab" is sent.
    if (m_filter == u"name" && text.size() < 2)
        return showInfo("Digite pelo menos 2 letras.", Orange);
    // Remembered for paging: the previous and next buttons reuse this query even if the search box
    // has been edited since.
    m_search.query = text;
    m_search.mode = m_filter;
    requestPage(1);
}

void AutoLoot::prevPage()
{
    // The page number does not change until the results arrive, so two quick clicks on page 3 both
    // ask for page 2.
    if (m_search.page > 1)
        requestPage(m_search.page - 1);
}

void AutoLoot::nextPage()
{
    if (m_search.page < m_search.pages)
        requestPage(m_search.page + 1);
}

void AutoLoot::requestPage(qint64 page)
{
    // Paging without a search, for instance right after a change of filter, sends nothing.
    if (m_search.query.isEmpty())
        return;
    showInfo("Buscando...", palette::quiet);
    m_channel.send("SEARCH", m_search.mode, m_search.query, page);
}

void AutoLoot::showInfo(const QString& text, Color color)
{
    m_window["resultsInfo"].setText(text).setColor(color);
}

void AutoLoot::onList(const Message& message)
{
    m_state = AutoLootState::read(message.records());
    // The filter buttons are hidden without staff rights, so a filter left on "id" could not be
    // switched back by hand.
    if (!m_state.staff)
        m_filter = "name";
    // Redraws the results as well, because their "Na lista" marks depend on the list that has just
    // changed.
    draw();
}

void AutoLoot::onResults(const Message& message)
{
    const std::vector<Record> records = message.records();
    // Must run before the summary and the total are used, as both describe the search just read.
    // The summary also takes field 3 of the first record.
    m_search.read(records);
    showInfo(m_search.summary(records.front().text(3)), m_search.total == 0 ? Orange : palette::quiet);
    drawResults();
    // A new page starts at the top, not at the scroll position of the one before.
    m_window["resultsPanel"].set("contentY", 0);
}

bool AutoLoot::onDrop(const Drag& drag)
{
    // Drags of another kind, and things that are not items, are turned down without a message.
    const auto* dragged = drag.carried<interface::DraggedThing>();
    if (!dragged || !dragged->thing || !dragged->thing->asItem())
        return false;
    const Position from = dragged->thing->position;
    // The item must lie in the inventory or an open container. One on the ground has a map
    // position and gets the message instead.
    if (!from.isValid() || from.isOnMap()) {
        module<textmessage::TextMessage>().displayFailureMessage("Arraste um item do inventario ou de uma bag aberta.");
        return false;
    }
    // Sends the place and not the item's id, so the receiver has to find the item from the
    // position.
    m_channel.send("ADDPOS", from.x, from.y, from.z);
    return true;
}

void AutoLoot::clear()
{
    // Nothing is sent until the click counts as a confirmation; while that is pending the button
    // reads "Confirmar".
    if (m_clear.confirms())
        m_channel.send("CLEAR");
}

void AutoLoot::draw()
{
    // A LIST can arrive while there is no window. The state is kept, and wire draws it later.
    if (!m_window.exists())
        return;
    const bool on = m_state.enabled;
    const Color color = on ? palette::success : palette::failure;
    m_window["statusStripe"].setColor(color);
    m_window["statusDot"].setColor(color);
    m_window["statusLabel"].setText(on ? "AUTOLOOT LIGADO" : "AUTOLOOT DESLIGADO").setColor(color);
    m_window["statusHint"].setText(m_state.hint());
    m_window["toggleButton"].setText(on ? "DESLIGAR" : "LIGAR").set("live", on);
    m_window["modeAllButton"].setOn(m_state.mode == MODE_ALL);
    m_window["modeListButton"].setOn(m_state.mode == MODE_LIST);
    drawList();
    drawFilter();
    drawResults();
}

QString AutoLoot::tooltipOf(const AutoLootItem& item) const
{
    // Staff see the id on a second line; others get just the name.
    return m_state.staff ? format("%s\nID %d", item.name, item.id) : item.name;
}

void AutoLoot::drawList()
{
    m_window["listPanel"].setRows(m_state.items, [this](const Widget& row, const AutoLootItem& item) {
        ItemWidget(row["itemIcon"]).setItemId(item.clientId);
        row["nameLabel"].setText(item.name);
        row.setTooltip(tooltipOf(item));
        // The id is copied into the handler because m_state.items is replaced by the next LIST.
        row["removeButton"].setTooltip("Remover da lista").onClick([this, id = item.id] { m_channel.send("DEL", id); });
    });
    m_window["listTitle"].setText(format("MINHA LISTA  %d / %d", m_state.items.size(), m_state.limit));
    m_window["listUsageBg"].set("ratio", m_state.usage());
    m_window["listUsage"].setColor(m_state.usageColor());
    m_window["emptyLabel"].setText(m_state.emptyText());
    // A pending confirmation must not outlive the list it was meant for, or it could apply to
    // items added later. This comes before the button is drawn, which reads the armed state.
    if (m_state.items.empty())
        m_clear.disarm();
    drawClearButton();
}

void AutoLoot::drawClearButton()
{
    const bool armed = m_clear.isArmed();
    m_window["clearButton"]
        .setEnabled(!m_state.items.empty())
        .setText(armed ? "Confirmar" : "Limpar")
        .set("textColor", armed ? Orange : palette::text);
}

void AutoLoot::drawFilter()
{
    m_window["filterName"].setVisible(m_state.staff).setOn(m_filter == u"name");
    m_window["filterId"].setVisible(m_state.staff).setOn(m_filter == u"id");
    m_window["searchEdit"].setTooltip(filterHint(m_filter));
    // Shows the hint just while no results are held, so a redraw after a LIST does not overwrite
    // the summary of a search that found something.
    if (m_search.results.empty() && m_search.total == 0)
        showInfo(filterHint(m_filter), palette::hint);
}

void AutoLoot::drawResults()
{
    m_window["resultsPanel"].setRows(m_search.results, [this](const Widget& cell, const AutoLootItem& item) {
        // Worked out once per draw and copied into the click handler, so text, colour and click
        // agree. A click on an item already listed sends nothing.
        const bool listed = m_state.lists(item.id);
        ItemWidget(cell["itemIcon"]).setItemId(item.clientId);
        cell["nameLabel"].setText(item.name);
        cell["statusLabel"]
            .setText(listed ? "Na lista" : "+ adicionar")
            .setColor(listed ? palette::success : palette::hint);
        cell.set("listed", listed);
        cell.setTooltip(tooltipOf(item) + (listed ? "\nJa esta na lista" : "\nClique para adicionar"));
        cell.onClick([this, listed, id = item.id] {
            if (!listed)
                m_channel.send("ADD", id);
        });
    });
    // With a total of 0 both buttons are off and the label is blank. On page 1 of 3 just the next
    // button works, on page 2 both do.
    const bool any = m_search.total > 0;
    m_window["pagerPrev"].setEnabled(any && m_search.page > 1);
    m_window["pagerNext"].setEnabled(any && m_search.page < m_search.pages);
    m_window["pagerLabel"].setText(any ? format("Pagina %d de %d", m_search.page, m_search.pages) : QString());
}

} // namespace velmo::autoloot
