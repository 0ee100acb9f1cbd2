#include "gamelib/player.h"

#include "engine/world/containers.h"
#include "engine/world/features.h"
#include "engine/world/game.h"
#include "engine/world/local_player.h"
#include "gamelib/conditions.h"
#include "gamelib/constants.h"
#include "gamelib/vocations.h"

namespace velmo {
namespace {

bool hasShield(const Creature& player, std::initializer_list<int> shields)
{
    return std::ranges::find(shields, player.shield) != shields.end();
}

void requestMount(Game& game, bool mounted)
{
    if (game.features().has(GamePlayerMounts))
        game.mount(mounted);
}

} // namespace

bool isPartyLeader(const Creature& player)
{
    return hasShield(player, {ShieldWhiteYellow, ShieldYellow, ShieldYellowSharedExp, ShieldYellowNoSharedExpBlink,
                              ShieldYellowNoSharedExp});
}

bool isPartyMember(const Creature& player)
{
    return isPartyLeader(player)
           || hasShield(player, {ShieldBlue, ShieldBlueSharedExp, ShieldBlueNoSharedExpBlink, ShieldBlueNoSharedExp});
}

bool isPartySharedExperienceActive(const Creature& player)
{
    return player.shield >= ShieldBlueSharedExp && player.shield <= ShieldYellowNoSharedExp;
}

bool isMounted(const Creature& player)
{
    return player.outfit.mount > 0;
}

void mount(Game& game)
{
    requestMount(game, true);
}

void dismount(Game& game)
{
    requestMount(game, false);
}

void toggleMount(Game& game)
{
    if (const auto player = game.localPlayer())
        requestMount(game, !isMounted(*player));
}

std::vector<ItemPtr> getItems(Game& game, int itemId, int subType)
{
    std::vector<ItemPtr> items;
    if (const auto player = game.localPlayer()) {
        for (int slot = InventorySlotFirst; slot <= InventorySlotLast; ++slot)
            items.push_back(player->inventoryItem(slot));
    }
    for (const auto& [id, container] : game.containers().all())
        items.insert(items.end(), container->items.begin(), container->items.end());
    std::erase_if(items, [&](const ItemPtr& item) { return !item || !item->matches(itemId, subType); });
    return items;
}

int getItemsCount(Game& game, int itemId)
{
    int count = 0;
    for (const ItemPtr& item : getItems(game, itemId))
        count += item->count();
    return count;
}

ItemPtr findPlayerItem(Game& game, int itemId, int subType)
{
    const std::vector<ItemPtr> items = getItems(game, itemId, subType);
    return items.empty() ? nullptr : items.front();
}

ItemPtr carriedItem(const Game& game, int slot)
{
    const auto player = game.localPlayer();
    return player ? player->inventoryItem(slot) : nullptr;
}

ContainerPtr findContainerByItemId(Game& game, int itemId)
{
    for (const auto& [id, container] : game.containers().all()) {
        if (container->item->id() == itemId)
            return container;
    }
    return nullptr;
}

bool closeContainerByItemId(Game& game, int itemId)
{
    bool closedAny = false;
    for (const auto& [id, container] : game.containers().all()) {
        if (container->item->id() == itemId) {
            game.containers().close(container);
            closedAny = true;
        }
    }
    return closedAny;
}

bool hasState(const LocalPlayer& player, quint64 state)
{
    return isStateActive(player.states, state);
}

QString getVocationNameByClientId(const LocalPlayer& player)
{
    return getVocationNameByClientId(player.vocation);
}

} // namespace velmo
