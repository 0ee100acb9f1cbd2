/*
 * Draws the revive button on a card and uses the chosen revive on the ball in that card's slot.
 * The choice lives in the settings and is looked up afresh for each drawing and click, while
 * `setStock` replaces the counts without redrawing.
 */
#include "game_pokemonbar/revives.h"

#include "engine/ui/item_widget.h"
#include "engine/ui/popup_menu.h"
#include "game_pokemons/pokemons.h"
#include "game_textmessage/textmessage.h"

namespace velmo::pokemonbar {
namespace {

constexpr auto ChoiceKey = "velmoReviveChoice";

} // namespace

void Revives::setStock(const pokemons::Team& team)
{
    m_normal.stock = team.revive;
    m_max.stock = team.maxRevive;
}

const Revives::Kind& Revives::chosen() const
{
    // Max Revive needs both the player's choice and a known item; otherwise the normal kind stands
    // in, and the saved choice is kept.
    return m_module.settings().text(ChoiceKey) == m_max.key && m_max.stock.clientId > 0 ? m_max : m_normal;
}

void Revives::draw(const Widget& button, int slot, bool fainted)
{
    const auto& [key, name, stock] = chosen();
    const QString offer =
        stock.count > 0 ? format("Usar %s (%d na mochila)", name, stock.count) : format("Voce nao tem %s", name);
    // A count of 0 dims the button but leaves it in place, so that the right click can still
    // change the kind.
    ItemWidget(button).setItemId(stock.clientId).setVisible(fainted && stock.clientId > 0);
    button.setOpacity(stock.count > 0 ? 1 : 0.4).setTooltip(offer + "\nBotao direito: escolher Revive ou Max Revive");
    button.onClick([this, slot] { useRevive(slot); });
    button.onRightClick([this](const MouseEvent& event) { openMenu(event.position); });
}

void Revives::useRevive(int slot)
{
    const auto& [key, name, stock] = chosen();
    auto& messages = m_module.module<textmessage::TextMessage>();
    auto& window = m_module.module<pokemons::Pokemons>();
    if (stock.count <= 0) {
        messages.displayFailureMessage(format("Voce nao tem %s. Botao direito no revive para trocar.", name));
    } else if (const ItemPtr ball = window.getRealBallForSlot(slot)) {
        m_module.game().useInventoryItemWith(stock.clientId, ball);
        window.requestTeam();
    } else {
        messages.displayStatusMessage("Preparando a ball... clique no revive de novo.");
    }
}

void Revives::openMenu(QPoint position)
{
    PopupMenu menu;
    for (const Kind* kind : {&m_normal, &m_max}) {
        if (kind->stock.clientId <= 0)
            continue;
        // The menu holds pointers to the two member kinds, so a new stock does not invalidate
        // them.
        menu.addOption(format("%s%s (%d)", kind == &chosen() ? "> " : "", kind->name, kind->stock.count), [this, kind] {
            m_module.settings().set(ChoiceKey, kind->key);
            m_onChosen();
        });
    }
    menu.display(m_module.ui(), position);
}

} // namespace velmo::pokemonbar
