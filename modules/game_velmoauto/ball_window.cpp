/*
 * Fills the settings window from the owner's AutoState and passes clicks on to the owner or
 * straight to its channel. Adding or removing a species, or choosing a ball for one, only sends a
 * command; the rows change once the state does and refreshWindow() draws them again. The row and
 * menu callbacks hold copies of names and keys, because the lists they come from are replaced as a
 * whole.
 */
#include "game_velmoauto/ball_window.h"

#include "engine/ui/item_widget.h"
#include "engine/ui/mouse.h"
#include "engine/ui/popup_menu.h"
#include "game_velmoauto/velmoauto.h"

namespace velmo::velmoauto {

void BallWindow::init()
{
    m_window = m_auto.scope().window("ABWindow", [this](const Widget& window) { wire(window); });
}

void BallWindow::wire(const Widget& window)
{
    window["toggleButton"].onClick([this] { m_auto.toggleBall(); });
    window["panelButton"].onClick([this] { m_auto.toggleBallPanel(); });
    window["clearButton"].onClick([this] { m_auto.clearList(); });
    window["searchButton"].onClick([this] { doSearch(); });
    window["searchEdit"].onEnter([this] { doSearch(); });
    // Each key in Modes needs a widget of its own in the window, such as "mode_todos".
    for (const Mode& mode : Modes)
        window[QString("mode_") + mode.key].onClick([this, key = mode.key] { m_auto.setMode(key); });
}

void BallWindow::show()
{
    m_window.show();
    m_window["searchEdit"].focus();
    // Has to follow the window's show(), since refreshWindow() does nothing while it is hidden.
    refreshWindow();
}

void BallWindow::doSearch()
{
    if (!m_window.exists())
        return;
    const QString typed = m_window["searchEdit"].text().trimmed();
    const QString text = searchText(typed, typed.size());
    if (text.isEmpty())
        return;
    // One letter is refused, but one digit can be a dex number: "7" goes out, "p" does not.
    const bool tooShort = text.size() < 2 && !parseNumber(text);
    // This stands until refreshResults() writes the state's own text over it.
    m_window["resultsInfo"].setText(tooShort ? "Digite pelo menos 2 letras." : "Buscando...");
    if (!tooShort)
        m_auto.channel().send("SEARCH", text);
}

void BallWindow::refreshWindow()
{
    if (!isVisible())
        return;
    m_window["toggleButton"].setOn(m_auto.state().ballOn);
    m_window["panelButton"].setText(m_auto.isBallPanelShown() ? "Esconder quadro" : "Mostrar quadro");
    const QString chosen = m_auto.modeKey();
    for (const Mode& mode : Modes)
        m_window[QString("mode_") + mode.key].setOn(chosen == mode.key);
    m_window["modeNote"].setText(modeOf(chosen).note);
    drawBalls();
    drawList();
    refreshResults();
}

void BallWindow::drawBalls()
{
    const Ball* chosen = m_auto.chosenBall();
    m_window["ballName"].setText(chosen ? "Usando: " + chosen->name : "Carregando bolas...");
    // Without a chosen ball the key is empty and matches no entry, because readBalls() drops those
    // without a key.
    m_window["ballsPanel"].setRows(
        m_auto.state().ballList, [this, key = chosen ? chosen->key : QString()](const Widget& cell, const Ball& ball) {
            const bool inUse = ball.key == key;
            ItemWidget(cell["itemIcon"]).setItemId(ball.clientId);
            cell.setOn(inUse).set("carried", ball.count);
            cell.setTooltip(
                format("%s  (voce tem %d)\n%s", ball.name, ball.count, inUse ? "Em uso" : "Clique para usar esta"));
            cell.onClick([this, picked = ball.key] { m_auto.setBall(picked); });
        });
}

void BallWindow::drawList()
{
    const std::vector<Species>& list = m_auto.state().pokeList;
    m_window["listTitle"].setText(format("MINHA LISTA  %d / %d", int(list.size()), m_auto.pokeMax()));
    m_window["listPanel"].setRows(list, [this](const Widget& row, const Species& entry) { drawEntry(row, entry); });
    // An empty list stops captures only in "lista" mode, so in the other modes the notice just
    // says where the list counts.
    const char* const notice = m_auto.modeKey() == u"lista" ? "Lista vazia: nada sera capturado."
                                                            : "Lista vazia. Ela so vale no modo \"So a lista\".";
    m_window["emptyLabel"].setText(list.empty() ? notice : "");
    m_window["clearButton"].setEnabled(!list.empty());
}

void BallWindow::drawEntry(const Widget& row, const Species& entry)
{
    const bool shiny = entry.name.startsWith("shiny ", Qt::CaseInsensitive);
    row.setTooltip(shiny ? entry.name : format("%s\n(vale tambem para o Shiny %s)", entry.name, entry.name));
    row["creature"].set("lookType", entry.look);
    row["nameLabel"].setText(entry.name);
    row["numLabel"].setText(entry.numberText());
    row["removeButton"].onClick([this, name = entry.name] { m_auto.channel().send("DEL", name); });

    // An empty or unknown ball key finds nothing, so the row falls back to the ball chosen for
    // all, and to item 0 while that is unknown too. Only a ball of its own lights the slot.
    const Ball* own = m_auto.state().ball(entry.ball);
    const Ball* shown = own ? own : m_auto.chosenBall();
    ItemWidget(row["ballIcon"]).setItemId(shown ? shown->clientId : 0);
    const QString tooltip =
        own ? format("Bola deste pokemon: %s (voce tem %d)\nClique para trocar", own->name, own->count)
            : "Usa a bola padrao (a marcada em cima)\nClique para escolher uma bola so para " + entry.name;
    row["ballSlot"].setOn(own).setTooltip(tooltip).onClick([this, entry] { openBallMenu(entry); });
}

void BallWindow::openBallMenu(const Species& entry)
{
    // An option may run after this function has returned, so it owns copies of the name and the
    // key. An empty key puts the species back on the default ball.
    const auto choose = [&](const QString& key) {
        return [this, name = entry.name, key] { m_auto.channel().send("LBALL", name, key); };
    };
    PopupMenu menu;
    menu.addOption("Padrao (a bola de cima)", choose({})).addSeparator();
    for (const Ball& ball : m_auto.state().ballList)
        menu.addOption(format("%s  (x%d)%s", ball.name, ball.count, ball.key == entry.ball ? "  *" : ""),
                       choose(ball.key));
    menu.display(m_auto.ui(), m_auto.ui().mouse().position());
}

void BallWindow::refreshResults()
{
    m_window["resultsInfo"].setText(m_auto.state().resultsText());
    m_window["resultsPanel"].setRows(m_auto.state().results, [this](const Widget& cell, const Species& result) {
        // The flag is taken when the cell is drawn. A new LIST message redraws the results as
        // well, so a species that was added then stops sending ADD.
        const bool listed = m_auto.state().isListed(result.name);
        cell["creature"].set("lookType", result.look);
        cell.setText(result.name).setOn(listed);
        cell.setTooltip(format("%s  %s\n%s", result.name, result.numberText(),
                               listed ? "Ja esta na lista" : "Clique para adicionar"));
        cell.onClick([this, listed, name = result.name] {
            if (!listed)
                m_auto.channel().send("ADD", name);
        });
    });
}

} // namespace velmo::velmoauto
