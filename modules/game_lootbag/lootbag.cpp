/*
 * Adds a top menu button that opens or closes the window of the bag carried in one inventory slot.
 * A click does not light the button itself: toggle() only asks for the container to open or close,
 * and the container events then run refreshButton(), which works the state out anew.
 */
#include "game_lootbag/lootbag.h"

#include "client_topmenu/topmenu.h"
#include "engine/world/local_player.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/player.h"

VELMO_MODULE(game_lootbag, velmo::lootbag::LootBag)

namespace velmo::lootbag {
namespace {

constexpr int SLOT = InventorySlotLeg;

} // namespace

void LootBag::init()
{
    m_button =
        module<topmenu::TopMenu>().addGameButton(scope(), {"lootBagButton", "Bolsa de Loot (40 espacos, sem peso)",
                                                           "/images/topbuttons/velmo/loot", [this] { toggle(); }});
    scope().on(game().containers().opened, [this](const ContainerPtr&, const ContainerPtr&) { refreshButton(); });
    scope().on(game().containers().closed, [this](const ContainerPtr&) { refreshButton(); });
}

void LootBag::toggle()
{
    if (!game().isOnline())
        return;
    // Looked up at each click, because the carried item can change between clicks.
    const ItemPtr carried = bag();
    if (!carried) {
        module<textmessage::TextMessage>().displayFailureMessage("Bolsa de Loot nao encontrada. Relogue o personagem.");
        return;
    }
    if (const ContainerPtr open = bagWindow(carried))
        game().containers().close(open);
    else
        game().containers().open(carried);
}

ItemPtr LootBag::bag() const
{
    return carriedItem(game(), SLOT);
}

ContainerPtr LootBag::bagWindow(const ItemPtr& bag) const
{
    return findContainerByItemId(game(), bag->id());
}

void LootBag::refreshButton()
{
    const ItemPtr carried = bag();
    // A null item stops the test here, before bagWindow() reads its id.
    m_button.setOn(carried && bagWindow(carried));
}

} // namespace velmo::lootbag
