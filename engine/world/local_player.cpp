/*
 * Looks up an inventory slot, answering null outside the array.
 */
#include "engine/world/local_player.h"

namespace velmo {

ItemPtr LocalPlayer::inventoryItem(int slot) const
{
    return slot >= 0 && slot < std::ssize(inventory) ? inventory[size_t(slot)] : nullptr;
}

} // namespace velmo
