#pragma once

#include "engine/ui/mini_window.h"
#include "gamelib/module.h"

namespace velmo::inventory {

/// The equipment window: one item slot for each inventory slot but the purse.
class Inventory : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle() { m_window.toggle(); }
    Q_INVOKABLE void refresh();

private:
    MiniWindow m_window;
};

} // namespace velmo::inventory
