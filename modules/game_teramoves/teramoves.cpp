/*
 * Shows the team, the learnt moves of one member and the moves it can buy, all drawn from m_state.
 * The data runs in a circle: openWindow() sends REQ, a DATA message fills m_state, and refresh()
 * redraws everything from it. Clicks on a move only send LEARN or FORGET and change nothing here,
 * so the lists move on when the server sends DATA again. m_slot remembers the chosen member by its
 * slot, because pointers into the team die with each DATA.
 */
#include "game_teramoves/teramoves.h"

#include "engine/ui/creature_widget.h"
#include "game_interface/game_interface.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_teramoves, velmo::teramoves::TeraMoves)

namespace velmo::teramoves {
namespace {

constexpr int OPCODE = 124;
constexpr int IconSize = 20;
constexpr Color TooLow = Color::rgb(0xff7070);

// For display only: commands to the server carry the name as it came.
QString firstUpper(QString text)
{
    if (!text.isEmpty() && text.front().isLower())
        text[0] = text.front().toUpper();
    return text;
}

} // namespace

void TeraMoves::init()
{
    m_window = scope().window("teramoves", [this](const Widget& window) { wire(window); });
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("MSG", [this](const Message& message) {
        module<textmessage::TextMessage>().displayStatusMessage("[Tera] " + message.head().text(2));
    });
    // The state must be read before the redraw, which takes all it shows from there.
    m_channel.on("DATA", [this](const Message& message) {
        m_state.read(message);
        refresh();
    });
    // The lists go with the game, but m_slot and the costs stay.
    scope().onGameEnd([this] {
        m_state.forgetTeam();
        m_window.hide();
    });
    linkManager();
    scope().reopenAfterReload(m_window, "teramoves", m_channel, [this] {
        m_window.show();
        refresh();
    });
}

void TeraMoves::wire(const Widget& window)
{
    window.onClose([this] { closeWindow(); });
    // Whatever hid the window, its own close or the end of the game, the keyboard goes back to the
    // game's root panel. The timer lets the handlers of this change finish first.
    window.onChange("visible", [this, window] {
        if (!window.isShown())
            scope().after(1ms, [this] { module<interface::GameInterface>().getRootPanel().focus(); });
    });
}

void TeraMoves::linkManager()
{
    manager::PokemonManager& manager = module<manager::PokemonManager>();
    // The wrapped switch runs first, so that the page is in place when addButton() looks for its
    // title bar. Without the call to next, the manager would no longer change pages.
    scope().wrap(manager.pageSwitch, [this](const auto& next, const QString& page) {
        next(page);
        if (page == u"moves")
            addButton();
    });
    // After a reload the page may be on show already.
    if (manager.window().find("movesTitleBar").isVisible())
        addButton();
}

void TeraMoves::addButton()
{
    manager::PokemonManager& manager = module<manager::PokemonManager>();
    const Widget bar = manager.window().find("movesTitleBar");
    // This runs at each switch to the moves page, so a bar that has the button already is left
    // alone.
    if (!bar || bar.find("teraMovesButton"))
        return;
    const Widget button = scope().create("Button", bar).setId("teraMovesButton").setText("GOLPES TERA");
    button.set("primary", true).setSize({96, 18}).set("font.pixelSize", 10);
    button.anchor(Edge::Right, bar, Edge::Right).anchor(Edge::VerticalCenter, bar, Edge::VerticalCenter);
    // The name is read at the click and not when the button is made, so it is that of the member
    // the manager then has in its cache.
    button.onClick([this] { openWindow(module<manager::PokemonManager>().cache().member().name); });
}

// The window opens at once with what is already known, and the answer to REQ redraws it.
void TeraMoves::openWindow(const QString& pokeName)
{
    if (!game().isOnline())
        return;
    if (!pokeName.isEmpty())
        choose(pokeName);
    m_window.show();
    refresh();
    m_channel.send("REQ");
}

// A name that matches nobody leaves m_slot as it is.
void TeraMoves::choose(const QString& name)
{
    // Before the first DATA of a game there is no name to match: that DATA shows the slot chosen last.
    if (const TeamMember* member = m_state.named(name))
        m_slot = member->slot;
}

// Redraws the whole window from m_state, and is called after each DATA, choice of member and
// opening. The early returns leave a hint in place of the moves when there is no member or no tera
// type.
void TeraMoves::refresh()
{
    if (!m_window.exists())
        return;
    const Costs& costs = m_state.costs;
    m_window["costLabel"].setText(format("%s: %d", firstUpper(costs.name), costs.count));
    const TeamMember* shown = m_state.shown(m_slot);
    // The fallback is written back. If slot 4 has left the team and the first member has slot 1,
    // m_slot becomes 1 and stays there even if slot 4 returns.
    if (shown)
        m_slot = shown->slot;
    drawTeam(shown);
    // Both lists are emptied before the early returns below, or a member without a tera type would
    // keep the moves of the one shown before.
    m_window["learnedPanel"].clear();
    m_window["movesPanel"].setRows(std::vector<TeraMove>{}, [](const Widget&, const TeraMove&) {});
    const Widget info = m_window["infoLabel"];
    m_window.widget().set("teraShown", shown && shown->hasTera());
    if (!shown) {
        info.setText("Nenhum Pokemon na equipe.");
        return;
    }
    if (!shown->hasTera()) {
        info.setText(shown->name + " nao tem Tera. Use um Tera Crystal na pokebola para ganhar um tipo Tera.");
        return;
    }
    QString line = format("%s (Nv %d)  -  Tera %s  -  slots livres: %d", shown->name, shown->level,
                          teraTypeName(shown->tera), shown->free);
    if (shown->inUse)
        line += "  |  Recolha o Pokemon para aprender/esquecer.";
    info.setText(line);
    drawLearned(*shown);
    drawCatalogue(*shown);
}

void TeraMoves::drawTeam(const TeamMember* shown)
{
    m_window["teamPanel"].fill(
        "TMPokeButton", m_state.team, [this, shown](const Widget& button, const TeamMember& member) {
            button["name"].setText(member.name);
            button["info"].setText(
                format("Tera %s - %d/%d", teraTypeName(member.tera), member.learned.size(), m_state.costs.max));
            CreatureWidget(button["creature"]).setOutfit({.type = quint16(member.look)}).setVisible(member.look > 0);
            // The highlight compares addresses, which works because shown points into the same
            // team list that fills the panel. The click keeps the slot by value, since the next
            // DATA replaces the member.
            button.setOn(&member == shown).onClick([this, slot = member.slot] {
                m_slot = slot;
                refresh();
            });
        });
}

void TeraMoves::showMoveIcon(const Widget& icon, const QString& move)
{
    // The icon shows only if the moves module reports that it could apply one.
    icon.setVisible(module<pokemonmoves::PokemonMoves>().applyMoveIcon(icon, move, IconSize));
}

void TeraMoves::drawLearned(const TeamMember& member)
{
    const Widget panel = m_window["learnedPanel"];
    // An empty list gets one placeholder row, with neither icon nor button.
    if (member.learned.isEmpty()) {
        const Widget row = panel.add("TMMoveRow");
        row["name"].setText("(nenhum)");
        row["info"].setText("");
        row["icon"].hide();
        row["action"].hide();
        return;
    }
    panel.fill("TMMoveRow", member.learned, [this, &member](const Widget& row, const QString& move) {
        row["name"].setText(firstUpper(move));
        showMoveIcon(row["icon"], move);
        row["info"].setText("golpe Tera").setColor(palette::quiet);
        // A member in use cannot forget a move, and the info line asks the player to recall it
        // first.
        row["action"].show().setText("Esquecer").setEnabled(!member.inUse).onClick([this, slot = member.slot, move] {
            m_channel.send("FORGET", slot, move);
        });
    });
}

void TeraMoves::drawCatalogue(const TeamMember& member)
{
    // The member is copied into the callback, so that a row drawn later does not depend on a team
    // list already replaced.
    m_window["movesPanel"].setRows(m_state.offered(member), [this, member](const Widget& row, const TeraMove& move) {
        row["name"].setText(firstUpper(move.name));
        showMoveIcon(row["icon"], move.name);
        // The colour speaks of the level alone. A lack of currency or of free slots shows only in
        // the disabled button.
        row["info"]
            .setText(format("Nv %d  -  %dx %s", move.level, move.cost, m_state.costs.name))
            .setColor(member.level >= move.level ? palette::quiet : TooLow);
        const Offer offer = m_state.offer(member, move);
        const Widget action = row["action"].show().setText(offer == Offer::Learned ? "Aprendido" : "Aprender");
        action.setEnabled(offer == Offer::Learnable).onClick([this, slot = member.slot, name = move.name] {
            m_channel.send("LEARN", slot, name);
        });
    });
}

} // namespace velmo::teramoves
