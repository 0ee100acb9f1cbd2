#pragma once

#include "engine/world/containers.h"
#include "engine/world/creature.h"

#include <vector>

namespace velmo {

class Game;
class LocalPlayer;

bool isPartyLeader(const Creature& player);
/// The leader included; one who is only invited is not.
bool isPartyMember(const Creature& player);
bool isPartySharedExperienceActive(const Creature& player);

bool isMounted(const Creature& player);
/// These three do nothing without `GamePlayerMounts`.
void mount(Game& game);
void dismount(Game& game);
void toggleMount(Game& game);

/// The matching items of the inventory, in slot order, then those of the open containers.
std::vector<ItemPtr> getItems(Game& game, int itemId, int subType = Item::AnySubType);
int getItemsCount(Game& game, int itemId);
/// The first of `getItems`, or null.
ItemPtr findPlayerItem(Game& game, int itemId, int subType = Item::AnySubType);

/// What the player carries in that inventory slot; null offline or when the slot is empty.
ItemPtr carriedItem(const Game& game, int slot);

/// The first open container whose own item has that id, or null.
ContainerPtr findContainerByItemId(Game& game, int itemId);
/// Closes every open container of that item; false when there was none.
bool closeContainerByItemId(Game& game, int itemId);

/// Whether the flag is set in the player's own condition mask.
bool hasState(const LocalPlayer& player, quint64 state);
/// "Unknown Vocation" for an id that no vocation has.
QString getVocationNameByClientId(const LocalPlayer& player);

} // namespace velmo
