/*
 * Fills the slots of the equipment window from the local player, anew at each game start and
 * whenever the inventory or the blessings change. The events' arguments are ignored: refresh()
 * reads the player's present state and redraws each slot.
 */
#include "game_inventory/inventory.h"

#include "engine/ui/item_widget.h"
#include "gamelib/constants.h"
#include "gamelib/side_window.h"

VELMO_MODULE(game_inventory, velmo::inventory::Inventory)

namespace velmo::inventory {

void Inventory::init()
{
    scope().key("Ctrl+;", [this] { toggle(); });
    scope().on(game().inventoryChanged, [this](const auto&...) { refresh(); });
    scope().on(game().blessingsChanged, [this](quint32) { refresh(); });
    scope().onGameStart([this] {
        m_window = createSideWindow(*this, gameScope(), "inventory");
        refresh();
    });
}

void Inventory::refresh()
{
    const auto player = game().localPlayer();
    // An event may come before game start has made the window; the refresh() that follows its
    // making then catches up.
    if (!player || !m_window)
        return;
    for (int slot = InventorySlotFirst; slot <= InventorySlotLast; ++slot) {
        const ItemWidget widget(m_window[format("slot%d", slot)]);
        widget.setItem(player->inventoryItem(slot)).setItemPosition(Position::inventorySlot(slot));
        widget.setOn((player->blessings & Blessings::Adventurer) != 0);
    }
}

} // namespace velmo::inventory
