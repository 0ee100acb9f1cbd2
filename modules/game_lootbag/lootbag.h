#pragma once

#include "engine/world/containers.h"
#include "gamelib/module.h"

namespace velmo::lootbag {

/// The server puts what the player loots into the bag carried in slot 7; this opens and closes its window.
class LootBag : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Closes the window that shows the bag, or opens the bag in a new one.
    Q_INVOKABLE void toggle();

private:
    ItemPtr bag() const;
    /// Any open container of the bag's item type counts as the bag's window.
    ContainerPtr bagWindow(const ItemPtr& bag) const;
    void refreshButton();

    Widget m_button;
};

} // namespace velmo::lootbag
