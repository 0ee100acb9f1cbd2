/*
 * Fills the Pokémon and item grids and handles clicks and drags on their cells. A drag carries a
 * small payload naming what was picked up, and the place where it ends decides the request. Drops
 * on a Pokémon cell move a Pokémon or deposit an item, while drags that end outside the window
 * withdraw. Slots whose Pokémon is on its way elsewhere are vacated at once, before the request
 * goes out.
 */
#include "game_storage/grids.h"

#include "engine/ui/item_widget.h"
#include "game_interface/game_interface.h"
#include "gamelib/formatting.h"

namespace velmo::storage {
namespace {

constexpr int ItemCells = 60;
// Sent in place of an amount when the dragged item is not the selected one. Typed amounts are
// raised to at least 1, so the two cannot be confused.
constexpr qint64 OneStack = -1;

// The box is kept with the slot because the player can change boxes during a drag, and the same
// slot number would then mean another Pokémon.
struct DraggedPokemon {
    int box;
    int slot;
};

struct DraggedItem {
    qint64 id;
};

/// The inventory slot or container cell that holds `widget`; invalid when there is none.
Position slotAround(Widget widget)
{
    // The target may be a child of the item widget, so the search climbs through its parents. Item
    // widgets showing something on the map are passed over.
    for (; widget; widget = widget.parent()) {
        const Position position = ItemWidget::isItemWidget(widget) ? ItemWidget(widget).itemPosition() : Position();
        if (position.isValid() && !position.isOnMap())
            return position;
    }
    return {};
}

// Always returns true, so a drag handler can chain it after its own check with `&&`.
bool pickUp(Drag& drag, std::any payload, const Widget& ghost)
{
    drag.payload = std::move(payload);
    drag.cursor = "target";
    drag.ghost = ghost;
    drag.source.set("dragged", true);
    return true;
}

} // namespace

void Grids::buildPokeGrid()
{
    std::vector<std::optional<StoredPokemon>> slots(m_pc.state.slots);
    for (const auto& [slot, pokemon] : m_pc.state.pokemon) {
        // Slots count from 1 and the vector from 0: slot 1 goes to index 0. Slots outside the box
        // are left out.
        if (slot >= 1 && slot <= std::ssize(slots))
            slots[slot - 1] = pokemon;
    }
    m_pc.showPage("PCBoxPage")["pokeGrid"].setRows(std::move(slots),
                                                   [this](const Widget& cell, const auto& pokemon, int index) {
                                                       cell.set("slot", index + 1)
                                                           .set("filled", pokemon.has_value())
                                                           .setTooltip(pokemon ? pokemon->tooltip() : QString());
                                                       // Empty cells are wired too, since they must accept
                                                       // drops.
                                                       wirePokemonCell(cell, index + 1);
                                                       if (pokemon)
                                                           showPokemon(cell, *pokemon);
                                                   });
}

void Grids::showPokemon(const Widget& cell, const StoredPokemon& pokemon)
{
    const PokemonGenes& genes = pokemon.genes;
    const QString& filter = m_pc.pkSearch.text;
    // An empty filter is contained in every name, so nothing is dimmed, and the extra test below
    // keeps everything from being marked as found. Only the name is lowered here, so the filter
    // must already be in lower case.
    const bool matches = pokemon.name.toLower().contains(filter);
    cell.set("locked", pokemon.locked).set("found", matches && !filter.isEmpty()).set("dimmed", !matches);
    cell.set("name", pokemon.name).set("ball", pokemon.ball).set("tag", pokemon.tag());
    cell.set("health", pokemon.healthPercent()).set("iv", genes.ivPct);
    cell.set("level",
             format("Nv %d", pokemon.level) + (genes.isRated() ? format("   IV %d%%", genes.ivPct) : QString()));
    cell["portrait"].setImage(m_pc.portrait(pokemon.name));
    showGender(cell["gender"], genes.gender, OtherGender::Nothing);
    // Default genes stand in when the Pokémon has no stars to show.
    showStars(cell["stars"], pokemon.hasStars ? genes : PokemonGenes());
}

void Grids::wirePokemonCell(const Widget& cell, int slot)
{
    cell.onClick([this, slot] {
        // Looked up at click time, as the slot may have been vacated since the cell was drawn.
        if (m_pc.state.pokemonAt(slot))
            m_pc.selectEntry(slot);
    });
    cell.onDoubleClick([this, slot] {
        if (m_pc.state.pokemonAt(slot))
            m_pc.withdrawPokemon(slot);
    });
    cell.onDragStart([this, slot](Drag& drag) {
        const StoredPokemon* pokemon = m_pc.state.pokemonAt(slot);
        Ui& ui = m_pc.module.ui();
        // On an empty slot the `&&` stops early, so no ghost is created and the drag does not
        // start.
        return pokemon
               && pickUp(drag, DraggedPokemon{m_pc.state.box, slot},
                         ui.create("Portrait", ui.overlay()).setImage(m_pc.portrait(pokemon->name)));
    });
    cell.onDragEnd([this](const Drag& drag) { onDragEnd(drag); });
    // Claimed either way, or the window would refuse the same item once more.
    cell.onDrop([this, slot](const Drag& drag) {
        // A Pokémon from the open box is tried first; whatever movePokemon() turns down is offered
        // as a deposit.
        if (!movePokemon(drag, m_pc.state.box, slot))
            deposit(drag, slot);
        return true;
    });
}

void Grids::buildItemGrid()
{
    std::vector<std::optional<StoredItem>> items(m_pc.state.items.begin(), m_pc.state.items.end());
    // Always leaves 60 cells: 12 items are followed by 48 empty ones, and items past the 60th are
    // not shown.
    items.resize(ItemCells);
    m_pc.showPage("PCItemPage")["itemGrid"].setRows(std::move(items), [this](const Widget& cell, const auto& item) {
        const StoredItem shown = item.value_or(StoredItem());
        cell.set("filled", item.has_value()).set("key", shown.id).set("itemId", shown.clientId);
        cell.set("count", shown.count > 1 ? amountText(shown.count) : QString());
        cell.setTooltip(item ? format("%s\nQuantidade: %s", shown.name, amountText(shown.count)) : QString());
        wireItemCell(cell, item);
    });
}

void Grids::wireItemCell(const Widget& cell, const std::optional<StoredItem>& item)
{
    cell.onClick([this, item] {
        if (item)
            m_pc.selectEntry(item->id);
    });
    // Takes a single one, whatever amount is typed in the footer.
    cell.onDoubleClick([this, item] {
        if (item)
            m_pc.channel.send("WD", item->id, 1);
    });
    cell.onDragStart([this, item](Drag& drag) {
        return item
               && pickUp(drag, DraggedItem{item->id},
                         m_pc.module.module<interface::GameInterface>().itemGhost(item->clientId));
    });
    cell.onDragEnd([this](const Drag& drag) { onDragEnd(drag); });
}

void Grids::onDragEnd(const Drag& drag)
{
    // Comes before the early return, so the cell loses its dragged look however the drag ends.
    drag.source.set("dragged", false);
    // Inside the window the drop handlers have their say, so only a drag that ends outside it
    // counts as a withdrawal.
    if (!m_pc.window.isVisible() || m_pc.window.widget().contains(drag.target))
        return;

    const Position target = slotAround(drag.target);
    // Names the exact slot as two further fields; they are added only when the drag ended on one.
    const QString place = '|' + request(target.y, target.z);
    if (const auto* item = drag.carried<DraggedItem>()) {
        // The typed amount applies only to the selected item: 5 typed sends 5, and 0 sends 1.
        // Another item sends -1.
        const qint64 amount = m_pc.selected == item->id ? std::max<qint64>(1, m_pc.amount()) : OneStack;
        // A drop that hits no slot still withdraws, just without naming a place.
        m_pc.channel.sendText(request("WD", item->id, amount) + (target.isValid() ? place : QString()));
    } else if (const auto* pokemon = drag.carried<DraggedPokemon>(); pokemon && pokemon->box == m_pc.state.box) {
        // Container positions start at the y of container 0. An inventory slot has a lower y, so a
        // Pokémon dropped there is withdrawn without a place.
        const bool intoContainer = target.isValid() && target.y >= Position::containerSlot(0, 0).y;
        m_pc.vacate(pokemon->box, pokemon->slot);
        // The payload is a copy held by the drag, so its slot is still good after vacate().
        m_pc.channel.sendText(request("PKWD", pokemon->slot) + (intoContainer ? place : QString()));
    }
}

bool Grids::movePokemon(const Drag& drag, int box, int slot)
{
    const auto* from = drag.carried<DraggedPokemon>();
    // Refuses other payloads, and a Pokémon whose box is no longer the open one, as the request
    // gives only the slot it comes from.
    if (!from || m_pc.state.tab != PokemonTab || from->box != m_pc.state.box)
        return false;
    // Dropping a Pokémon on its own slot counts as handled but sends nothing.
    if (from->box != box || from->slot != slot) {
        m_pc.vacate(from->box, from->slot);
        // The target is vacated too, because its Pokémon may change places with the one dropped.
        m_pc.vacate(box, slot);
        m_pc.channel.send("PKMV", from->slot, box, slot);
    }
    return true;
}

bool Grids::deposit(const Drag& drag, int slot)
{
    const auto* dragged = drag.carried<interface::DraggedThing>();
    // Creatures can be dragged as well, but only items are deposited.
    if (!dragged || !dragged->thing->asItem())
        return false;
    const Position from = dragged->thing->position;
    // Valid positions off the map are inventory slots and container cells. An item lying on the
    // ground gets the message instead, and the drop still counts as handled.
    if (from.isValid() && !from.isOnMap())
        m_pc.channel.send("DEP", from.x, from.y, from.z, slot);
    else
        m_pc.displayFailure("Arraste da mochila ou da equipe.");
    return true;
}

} // namespace velmo::storage
