/*
 * Finds the team's container among the open ones, or asks the server to open it, and keeps its
 * window hidden. Opening and closing signals set and clear the held container, and `changed` runs
 * after each so that the cards can be drawn again. Balls are then looked up by their place in it.
 */
#include "game_pokemons/team_container.h"

#include "game_containers/containers.h"
#include "gamelib/player.h"

namespace velmo::pokemons {

TeamContainer::TeamContainer(Module& module, Action changed) : m_module(module), m_changed(std::move(changed))
{
    ModuleScope& scope = module.scope();
    Containers& containers = module.game().containers();
    const auto onChange = [this](const ContainerPtr& container, auto&&...) {
        // These signals come for other containers too, and those must not redraw the team.
        if (container == m_container)
            m_changed();
    };
    scope.on(containers.opened,
             [this](const ContainerPtr& container, const ContainerPtr& previous) { onOpened(container, previous); });
    scope.on(containers.closed, [this](const ContainerPtr& container) {
        if (container == m_container)
            forget();
    });
    scope.on(containers.sizeChanged, onChange);
    scope.on(containers.itemUpdated, onChange);
    scope.onGameEnd([this] {
        // The next game may then ask at once, without waiting out the last request.
        m_requests.reset();
        forget();
    });
}

ItemPtr TeamContainer::inventoryItem(int slot) const
{
    return carriedItem(m_module.game(), slot);
}

bool TeamContainer::isTeamContainer(const ContainerPtr& container) const
{
    const ItemPtr holder = inventoryItem(InventorySlotBody);
    if (!holder || !container->item || container->item->id() != holder->id())
        return false;
    const ItemPtr bag = inventoryItem(InventorySlotBack);
    // Containers are told apart by item kind, so a backpack of the same kind as the holder could
    // be mistaken for it. Once a request has given an id, only that id counts; before that, a
    // container is accepted only if the backpack differs in kind.
    return m_expected ? container->id == *m_expected : !bag || bag->id() != holder->id();
}

void TeamContainer::adoptOpen()
{
    for (const auto& [id, container] : m_module.game().containers().all()) {
        if (!m_container && isTeamContainer(container))
            adopt(container);
    }
}

void TeamContainer::ensureTeamOpen()
{
    adoptOpen();
    if (m_container || !m_module.game().isOnline())
        return;
    const ItemPtr holder = inventoryItem(InventorySlotBody);
    if (!holder) {
        log::info("[Pokemons] Equipe (slot 4) nao encontrada no inventario.");
    } else if (m_requests.allow(m_module.scheduler().now())) {
        log::info("[Pokemons] Abrindo a equipe (item %d).", holder->id());
        // A negative id means that no container is expected, so the old expectation stays.
        if (const int id = m_module.game().containers().open(holder); id >= 0)
            m_expected = id;
    }
}

void TeamContainer::adopt(const ContainerPtr& container)
{
    // Set before `changed` runs, since the redraw asks for balls at once.
    m_container = container;
    m_module.module<containers::ContainerWindows>().window(container).hide();
    m_changed();
}

void TeamContainer::onOpened(const ContainerPtr& container, const ContainerPtr& previous)
{
    if (isTeamContainer(container)) {
        log::info("[Pokemons] Equipe aberta (container %d).", container->id);
        // Reached as well when the player opens it by hand, so its window is hidden then too.
        adopt(container);
    } else if (previous && previous == m_container) {
        // Another container has taken the place of the team's.
        forget();
    }
}

void TeamContainer::forget()
{
    m_container.reset();
    m_expected.reset();
    m_changed();
}

ItemPtr TeamContainer::ball(int bagIndex, int clientId) const
{
    const ItemPtr item = m_container && bagIndex >= 0 ? m_container->itemAt(bagIndex) : nullptr;
    // Comparing the kind guards against an outdated index: if another kind of ball lies there now,
    // the answer is null.
    return item && item->id() == clientId ? item : nullptr;
}

int TeamContainer::indexOf(const ItemPtr& item) const
{
    // z is the place within a container, so it counts only when the whole position equals that
    // slot's. The item must not be null.
    return m_container && item->position == m_container->slotPosition(item->position.z) ? item->position.z : -1;
}

} // namespace velmo::pokemons
