#pragma once

#include "engine/ui/mini_window.h"
#include "engine/ui/radio_group.h"
#include "gamelib/module.h"

namespace velmo::combatcontrols {

/// Shows and changes the session's combat modes, and keeps them for each character.
class CombatControls : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override { offline(); }

    Q_INVOKABLE void toggle() { m_window.toggle(); }
    Q_INVOKABLE void update();
    /// A player who walks off while attacking no longer wants to chase.
    Q_INVOKABLE void check();

private:
    void createWindow();
    void online();
    void offline();
    SettingKey characterKey() const { return {"LastCombatControls", game().characterName()}; }

    Widget m_button;
    MiniWindow m_window;
    RadioGroup m_fightModes;
};

} // namespace velmo::combatcontrols
