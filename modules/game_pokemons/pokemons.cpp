/*
 * Runs the team window: it reads the team that the server sends, draws it as cards, and turns
 * clicks, drops and menu choices into messages on one channel. Using, storing and swapping change
 * nothing in the local team; the cards follow when the next TEAM message replaces it. One selected
 * slot is shared by the cards, the menu and the buttons, and changing it redraws them. The real
 * balls come from the team's container, whose changes redraw the cards too.
 */
#include "game_pokemons/pokemons.h"

#include "engine/ui/item_widget.h"
#include "engine/ui/popup_menu.h"
#include "game_interface/game_interface.h"
#include "game_pokemons/cards.h"
#include "game_pokemons/team_bar.h"

VELMO_MODULE(game_pokemons, velmo::pokemons::Pokemons)

namespace velmo::pokemons {
namespace {

/// The last team that the server sent in this game.
struct KeptTeam {
    // Unset until the first TEAM message, which tells "nothing to draw again" from an empty
    // message.
    std::optional<QString> message;
};

constexpr int OPCODE = 91;
constexpr auto ModeKey = "velmoTeamMode";

struct Mode {
    const char* key;
    const char* name;
    const char* cardStyle;
    const char* buttonText;
};

constexpr std::array Modes{Mode{"full", "Completo", "PTSlotCard", "-"}, Mode{"compact", "Compacto", "PTSlotRow", "="},
                           Mode{"horizontal", "Horizontal", "PTSlotMini", "+"}};

// A stored key that matches no mode falls back to the boolean setting: true gives index 1,
// compact, and false gives 0, full.
size_t storedMode(const Settings& settings)
{
    for (size_t index = 0; index < Modes.size(); ++index) {
        if (settings.text(ModeKey) == Modes[index].key)
            return index;
    }
    return settings.boolean("velmoTeamCompact") ? 1 : 0;
}

size_t modeAfter(size_t mode)
{
    // Wraps round: 0 leads to 1, 1 to 2, and 2 back to 0.
    return (mode + 1) % Modes.size();
}

} // namespace

void Pokemons::init()
{
    // Read before the window is wired, as wiring builds the cards in this mode.
    m_mode = storedMode(settings());
    m_window = scope().window("pokemons", [this](const Widget& window) { wireWindow(window); });
    m_container.emplace(*this, [this] { refreshCards(); });
    // After a reload the containers' windows are made again, the team's too, which stays hidden.
    m_container->adoptOpen();
    m_channel = scope().channel(OPCODE);
    m_channel.on("TEAM", [this](const Message& message) {
        // The raw text is kept rather than the parsed team, so a reload can send it through onTeam
        // again.
        game().keptForGame<KeptTeam>()->message = message.text();
        onTeam(message);
    });
    scope().onGameEnd([this] { hide(); });
    scope().key("Ctrl+Shift+P", [this] { toggle(); });
    // A use-with click inside the visible window is taken here and does not reach the next
    // handler; clicks elsewhere pass through unchanged.
    scope().wrap(module<interface::GameInterface>().onUseWith,
                 [this](const auto& next, const Widget& clicked, QPoint at) {
                     if (m_window.isVisible() && m_window.widget().contains(clicked))
                         useWithHook(at);
                     else
                         next(clicked, at);
                 });
    // The server sends the team on entering the game only; after a reload the last one is drawn again, once the
    // team bar is back too.
    if (const std::optional<QString> team = game().keptForGame<KeptTeam>()->message)
        scope().defer([this, team = *team] { onTeam(Message(team)); });
    // With the team kept, the reopened window asks nothing.
    scope().reopenAfterReload(m_window, "pokemons", [this] {
        m_window.show();
        openContainer();
        refreshCards();
    });
}

void Pokemons::show()
{
    if (!game().isOnline())
        return;
    m_window.show();
    openContainer();
    requestTeam();
}

void Pokemons::hide()
{
    // Clearing first means that the window opens again with no slot selected.
    clearSelection();
    m_window.hide();
}

void Pokemons::wireWindow(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["useButton"].onClick([this] { useSelected(); });
    window["cpButton"].onClick([this] { sendSelectedToCp(); });
    window["cancelButton"].onClick([this] { clearSelection(); });
    window["modeButton"].onClick([this] { toggleCompact(); });
    buildCards();
}

void Pokemons::toggleCompact()
{
    m_mode = modeAfter(m_mode);
    settings().set(ModeKey, Modes[m_mode].key);
    buildCards();
}

void Pokemons::buildCards()
{
    const Mode& mode = Modes[m_mode];
    m_window.widget().set("mode", mode.key);
    m_window["modeButton"].setText(mode.buttonText);
    m_window["modeButton"].setTooltip(format("Modo: %s (clique: %s)", mode.name, Modes[modeAfter(m_mode)].name));
    // Each mode has its own card style, so the cards are made anew rather than restyled. Their
    // ids, teamSlot1 to teamSlot6, are what cardOf looks up, and the final refresh fills them from
    // the current team.
    const Widget panel = m_window["slotsPanel"].clear();
    for (int slot = 1; slot <= TeamSize; ++slot)
        wireCard(panel.add(mode.cardStyle, format("teamSlot%d", slot)).set("slot", slot), slot);
    refreshCards();
}

void Pokemons::wireCard(const Widget& card, int slot)
{
    card.onRightClick([this, slot](const MouseEvent& event) { openCardMenu(slot, event.position); });
    // The ball slot gets the same handlers as the card around it, so a click, double click or drop
    // on either acts on the slot.
    for (const Widget& part : {card, card["ballSlot"]}) {
        part.onClick([this, slot] { onCardClick(slot); });
        part.onDoubleClick([this, slot] { use(slot); });
        part.onDrop([this, slot](const Drag& drag) { return onCardDrop(slot, drag); });
    }
}

void Pokemons::onTeam(const Message& message)
{
    m_team = Team::read(message);
    // A slot that the new team leaves empty cannot stay selected, or the next click would ask to
    // swap from an empty slot. NoSlot is 0 and has no member, so it simply stays.
    if (!m_team.at(m_selected))
        m_selected = NoSlot;
    if (auto* bar = service<TeamBar>())
        guarded([&] { bar->onTeamData(m_team); });
    // Only a container that is already open is taken here. A server message is no click or key of
    // the player's, so it must not ask for one.
    if (m_window.isVisible() && m_team.enabled)
        m_container->adoptOpen();
    refreshCards();
}

void Pokemons::onCardClick(int slot)
{
    if (!m_team.enabled)
        return;
    openContainer();
    // The first click selects a filled slot, a second on the same card clears it, and one on
    // another card swaps. Clicking 2 and then 5 sends SWAP 2 5, even when slot 5 is empty.
    if (m_selected == NoSlot)
        select(m_team.at(slot) ? slot : NoSlot);
    else if (m_selected == slot)
        clearSelection();
    else
        swapSelectedWith(slot);
}

bool Pokemons::onCardDrop(int slot, const Drag& drag)
{
    const ItemPtr item = ItemWidget::isItemWidget(drag.source) ? ItemWidget(drag.source).shownItem() : nullptr;
    if (!m_team.enabled || !item)
        return false;
    const int index = m_container->indexOf(item);
    // Members whose ball lies nowhere have a negative bagIndex, and an item from outside the
    // container has index -1. Without the test for index >= 0 the two would match, and a foreign
    // item would pass for a member's ball.
    const auto owner = std::ranges::find_if(
        m_team.members, [index](const auto& entry) { return index >= 0 && entry.second.bagIndex == index; });
    if (owner == m_team.members.end()) {
        // A ball from elsewhere names its wanted slot first, then one of it is moved to the body
        // slot. The message must go before the move, so that the server has the slot by then.
        m_channel.send("PREF", slot);
        game().move(item, Position::inventorySlot(InventorySlotBody), 1);
    } else if (owner->first != slot) {
        // A ball of the team swaps slots instead of moving. Dropped on its own slot it sends
        // nothing, yet the drop still counts as taken.
        m_channel.send("SWAP", owner->first, slot);
    }
    return true;
}

void Pokemons::openCardMenu(int slot, QPoint position)
{
    const Member* member = m_team.at(slot);
    if (!member)
        return;
    PopupMenu menu;
    // The options hold the slot number, not the member, since a new team may replace the members
    // while the menu is open.
    menu.addOption(member->inUse ? "Recolher" : "Usar", [this, slot] { use(slot); });
    if (!member->inUse)
        menu.addOption("Enviar ao CP", [this, slot] { sendToCp(slot); });
    if (m_selected != NoSlot && m_selected != slot)
        menu.addOption(format("Trocar com o slot %d", m_selected), [this, slot] { swapSelectedWith(slot); });
    menu.display(ui(), position);
}

void Pokemons::useWithHook(QPoint position)
{
    for (int slot = 1; slot <= TeamSize; ++slot) {
        const ItemPtr ball = realBall(slot);
        // Only a real ball can be the target; a slot that merely pictures its client id is passed
        // over, and the click ends at the hint below.
        if (!ball || !cardOf(slot)["ballSlot"].rect().contains(position))
            continue;
        if (const ThingPtr thing = module<interface::GameInterface>().selectedThing()) {
            log::info("[Pokemons] Usar com na ball do slot (item %d).", ball->id());
            game().useWith(thing, ball);
            // The item may have changed the member, and the local team learns of it only from a
            // new message.
            requestTeam();
        }
        return;
    }
    m_window["hintLabel"].setText("Use o item em cima da ball (quadrado dourado) do card.");
}

void Pokemons::openContainer()
{
    // A fresh Team counts as enabled, so the container can be opened before the first message has
    // come.
    if (m_team.enabled)
        m_container->ensureTeamOpen();
}

ItemPtr Pokemons::realBall(int slot) const
{
    const Member* member = m_team.at(slot);
    return member ? m_container->ball(member->bagIndex, member->ballClientId) : nullptr;
}

ItemPtr Pokemons::getRealBallForSlot(int slot)
{
    openContainer();
    return realBall(slot);
}

void Pokemons::select(int slot)
{
    m_selected = slot;
    refreshCards();
}

void Pokemons::use(int slot)
{
    // An empty slot and NoSlot both have no member, so the button with nothing selected sends
    // nothing.
    if (m_team.at(slot))
        m_channel.send("USE", slot);
}

void Pokemons::sendToCp(int slot)
{
    if (m_team.at(slot))
        m_channel.send("TOCP", slot);
    // The selection goes even when nothing was sent, and this also redraws the cards.
    clearSelection();
}

void Pokemons::swapSelectedWith(int slot)
{
    if (m_selected != NoSlot)
        m_channel.send("SWAP", m_selected, slot);
    clearSelection();
}

void Pokemons::refreshCards()
{
    // The container's callback can ask for a redraw while there is no window to draw on.
    if (!m_window.exists())
        return;
    for (int slot = 1; slot <= TeamSize; ++slot) {
        const Widget card = cardOf(slot).setOn(slot == m_selected);
        if (const Member* member = m_team.at(slot))
            drawCard(*this, card, *member, realBall(slot));
        else
            drawEmptyCard(card);
    }
    // With the team disabled or nothing selected this is null, which turns off both action
    // buttons. A member that is out cannot go to the CP, the same rule as in the card menu.
    const Member* selected = m_team.enabled ? m_team.at(m_selected) : nullptr;
    m_window["countLabel"].setText(format("%d / %d", m_team.members.size(), TeamSize));
    m_window["useButton"].setEnabled(selected != nullptr);
    m_window["cpButton"].setEnabled(selected && !selected->inUse);
    m_window["cancelButton"].setEnabled(m_selected != NoSlot);
    m_window["hintLabel"].setText(hint());
}

QString Pokemons::hint() const
{
    if (!m_team.enabled)
        return "A equipe ainda nao foi ativada no servidor.";
    if (m_selected != NoSlot)
        return format("Slot %d selecionado. Clique em outro slot para trocar de posicao.", m_selected);
    return "Clique para selecionar, duplo clique para usar. Use itens (revive, pocao...) direto na ball do card.";
}

} // namespace velmo::pokemons
