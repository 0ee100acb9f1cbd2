#pragma once

#include "engine/world/containers.h"

namespace velmo {
class Module;
}

namespace velmo::pokemons {

/// The container in inventory slot 4 that holds the team's balls. An item can be used on a ball only while it is
/// open, so it is opened without its window.
class TeamContainer {
public:
    /// `changed` runs when it opens or closes, and when what it holds changes.
    TeamContainer(Module& module, Action changed);

    /// Takes it if it is open already.
    void adoptOpen();
    /// Also asks the server for it, so only in answer to the player's click or key.
    void ensureTeamOpen();

    /// Null when there is none, or one of another kind.
    ItemPtr ball(int bagIndex, int clientId) const;
    /// -1 for an item that lies elsewhere.
    int indexOf(const ItemPtr& item) const;

private:
    ItemPtr inventoryItem(int slot) const;
    bool isTeamContainer(const ContainerPtr& container) const;
    void adopt(const ContainerPtr& container);
    void onOpened(const ContainerPtr& container, const ContainerPtr& previous);
    void forget();

    Module& m_module;
    Action m_changed;
    ContainerPtr m_container;
    std::optional<int> m_expected;
    /// More than a second must pass between two.
    Throttle m_requests{1001ms};
};

} // namespace velmo::pokemons
