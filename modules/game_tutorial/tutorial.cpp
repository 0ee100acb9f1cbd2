/*
 * Shows the guide as a list of pages and the page in view, narrowed by a search. buildList
 * flattens the matching pages into m_flat, with the row of each at the same index in m_rows, and
 * showPage draws the page at such an index and records it in m_current. Buttons, arrow keys,
 * clicks and focus all lead to showPage. m_flat points into m_guide, so the guide must not change
 * while a list stands, and m_current must be reset whenever the list is rebuilt.
 */
#include "game_tutorial/tutorial.h"

#include "client_topmenu/topmenu.h"
#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/ui/creature_widget.h"
#include "engine/ui/focus.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/ui.h"
#include "game_pokelooks/pokelooks.h"
#include "game_pokemons/team_bar.h"

VELMO_MODULE(game_tutorial, velmo::tutorial::Tutorial)

namespace velmo::tutorial {
namespace {

constexpr auto HOTKEY = "Ctrl+Shift+H";
constexpr auto LastPageKey = "velmoGuiaLast";

} // namespace

void Tutorial::init()
{
    // Read before the window is set up, since wire builds the list from it. Without the file the
    // guide is empty and the list says that nothing was found.
    m_guide = readGuide(resources().readJson(scope().folder() + "/guia_conteudo.json").value_or(QJsonObject()));
    m_window = scope().window("tutorial", [this](const Widget& window) { wire(window); });
    scope().reopenAfterReload(m_window, "tutorial", [this] { show(); });
    module<topmenu::TopMenu>().addGameButton(
        scope(), {"velmoGuideButton", "Guia do servidor (Ctrl+Shift+H)", "imgs/guia", [this] { toggle(); }});
    scope().key(HOTKEY, [this] { toggle(); });
    // The guide never opens by itself; what it shows stays for the next login.
    scope().onGameEnd([this] { hide(); });
}

void Tutorial::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["searchEdit"].onEdit([this](const QString& text) {
        m_search = text;
        // The index belongs to the old list; kept, it would make step start from an unrelated page
        // and the focus handler overlook a row.
        m_current.reset();
        buildList();
        if (!m_flat.empty())
            return showPage(0);
        // The page stays in view, but it is no longer one of those listed: nothing to count or step through.
        m_window["pageCount"].setText("0 / 0");
        m_window["prevButton"].setEnabled(false);
        m_window["nextButton"].setEnabled(false);
    });
    window["prevButton"].onClick([this] { step(-1); });
    window["nextButton"].onClick([this] { step(1); });
    // The search field keeps the arrows for itself, so they are bound on it too: the hits can be stepped through
    // while the words are still in it.
    for (const Widget& owner : {window, window["searchEdit"]}) {
        // step returns nothing, so the comma supplies the handler's result.
        scope().key(
            owner, "Up", [this] { return step(-1), true; }, KeyPhase::Press);
        scope().key(
            owner, "Down", [this] { return step(1), true; }, KeyPhase::Press);
    }
    // A click focuses a row, which shows its page; the focus that showing a page gives its row shows nothing more.
    scope().on(ui().focus().changed, [this] {
        const Widget focused = ui().focus().current();
        for (size_t row = 0; row < m_rows.size(); ++row) {
            // An empty m_current differs from every row, so focusing a row also works when no page
            // is chosen.
            if (m_rows[row] == focused && m_current != int(row))
                return showPage(int(row));
        }
    });
    m_current.reset();
    buildList();
}

void Tutorial::buildList()
{
    const Widget list = m_window["pageList"].clear();
    m_flat.clear();
    m_rows.clear();
    const QStringList words = searchWords(m_search);
    for (const Category& category : m_guide) {
        bool headed = false;
        for (const Page& page : category.pages) {
            if (!matches(page, words))
                continue;
            // The heading waits for the category's first hit, so a category without one leaves no
            // heading behind.
            if (!std::exchange(headed, true))
                list.add("GuiaCat").setText(category.name);
            // Taken before the page is appended, so it is the page's own place. Headings take no
            // index: after two hits in the first category, the next category's first row is 2.
            const int index = int(m_flat.size());
            const Widget row = list.add("GuiaRow").setText(page.title);
            row.set("guiaIndex", index);
            // A click on a row that already has the focus brings no change of focus, so the click
            // shows the page itself. Whichever handler runs first sets m_current, and the other
            // then does nothing.
            row.onClick([this, index] {
                if (m_current != index)
                    showPage(index);
            });
            m_flat.push_back(&page);
            m_rows.push_back(row);
        }
    }
    if (m_flat.empty())
        list.add("GuiaCat").setText("Nada encontrado");
}

void Tutorial::show(const QString& pageId)
{
    m_window.show();
    // Only listed pages are found: an id that is unknown or filtered out by the search falls
    // through to the page in view, or else to the stored one.
    if (const int wanted = indexOf(pageId); !pageId.isEmpty() && wanted >= 0)
        return showPage(wanted);
    if (m_current)
        return;
    // A stored page that is no longer listed gives way to the first one.
    const int stored = indexOf(settings().text(LastPageKey));
    if (stored >= 0)
        showPage(stored);
    else if (!m_flat.empty())
        showPage(0);
}

void Tutorial::toggle()
{
    m_window.isVisible() ? hide() : show();
}

void Tutorial::step(int delta)
{
    if (!m_current)
        return;
    const int next = *m_current + delta;
    // The ends do not wrap round: a step past the first or last page does nothing.
    if (next >= 0 && next < int(m_flat.size()))
        showPage(next);
}

// Does not bring up the window, unlike show, and returns false for a page that the current search
// leaves out.
bool Tutorial::openPage(const QString& id)
{
    if (!m_window.exists())
        return false;
    const int index = indexOf(id);
    if (index < 0)
        return false;
    showPage(index);
    return true;
}

int Tutorial::indexOf(const QString& id) const
{
    // Should two pages share an id, the first listed is found.
    const auto found = std::ranges::find_if(m_flat, [&](const Page* page) { return page->id == id; });
    return found == m_flat.end() ? -1 : int(found - m_flat.begin());
}

void Tutorial::showPage(int index)
{
    if (index < 0 || index >= int(m_flat.size()))
        return;
    const Page& page = *m_flat[size_t(index)];
    // Set before the row is focused below: the focus handler compares with it and would otherwise
    // show the page a second time.
    m_current = index;
    const Widget window = m_window.widget();
    window.find("pageTitle").setText(page.title);
    window.find("pageCat").setText(page.category);
    window.find("pageText").setText(page.text);
    fillVisuals(page);
    fillImage(page);
    // Back to the top, or the new page would open as far down as the last one was scrolled.
    window["textScroll"].call("scrollTo", {0});
    const int count = int(m_flat.size());
    window["pageCount"].setText(format("%d / %d", index + 1, count));
    window["prevButton"].setEnabled(index > 0);
    window["nextButton"].setEnabled(index + 1 < count);
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row].setOn(int(row) == index);
    const Widget row = m_rows[size_t(index)];
    // Typing in the search keeps the keyboard; elsewhere the row takes it.
    if (!row.hasFocus() && !window["searchEdit"].hasFocus())
        row.focus();
    row.scrollIntoView();
    // Stored at every page shown, so that show can return to it when no page is current.
    settings().set(LastPageKey, page.id);
}

void Tutorial::fillVisuals(const Page& page)
{
    const Widget box = m_window["visuals"].clear();
    int made = 0;
    for (size_t at = 0; at < page.items.size(); ++at) {
        const Widget item = box.add("GuiaItem");
        ItemWidget(item["item"]).setVirtual(true).setItemId(page.items[at]);
        // Names belong to items by position; when there are fewer names, the remaining items go
        // without a tooltip.
        if (qsizetype(at) < page.itemNames.size())
            item.setTooltip(page.itemNames[qsizetype(at)]);
        ++made;
    }
    for (const QString& name : page.pokes) {
        const auto look = lookOf(name);
        // A name without a known look gets no picture and is not counted, so a page with only such
        // names leaves the box marked as not filled.
        if (!look)
            continue;
        const Widget creature = box.add("GuiaPoke");
        CreatureWidget(creature).setOutfit(*look);
        creature.setTooltip(capitalized(name));
        ++made;
    }
    box.set("filled", made > 0);
}

void Tutorial::fillImage(const Page& page)
{
    const QString path = scope().folder() + "/imgs/paginas/" + page.id + ".png";
    // The id is the picture's file name, so a page without one is not looked up. The empty path
    // set below removes the picture of the page before.
    const bool exists = !page.id.isEmpty() && resources().exists(path);
    m_window["pageImage"].set("image", exists ? path : QString()).set("filled", exists);
}

std::optional<Outfit> Tutorial::lookOf(const QString& name) const
{
    const QString key = name.toLower();
    const auto& looks = module<pokelooks::PokeLooks>().VELMO_LOOKS_DATA();
    // The table of looks comes first; the team bar is asked only for names it lacks, and only when
    // that service is present.
    if (const auto found = looks.constFind(key); found != looks.cend())
        return *found;
    if (const auto* bar = service<pokemons::TeamBar>())
        return bar->getLook(key);
    return std::nullopt;
}

} // namespace velmo::tutorial
