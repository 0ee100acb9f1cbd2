#pragma once

#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// The buttons that act in the world: attack, switch target, use, and the shortcuts for NPCs, flight and orders.
class ActionButtons : HudPart {
public:
    ActionButtons(Module& module, const Widget& overlay);

private:
    /// The wild monsters in range, nearest first.
    std::vector<CreaturePtr> monstrosPerto() const;
    void atacar();
    /// Attacks the one that follows `current` among them, or else the nearest.
    void atacarProximo(const CreaturePtr& current);

    ThingPtr usavelDoLado() const;
    void botaoUsar();
    /// True when the tap was the one that the use mode waited for, and it had something to use.
    bool processarComUsar(const interface::MouseAction& action);

    /// While it is on, the next tap on the map or on an item is a use.
    const Widget m_use = m_overlay["usar"];
};

} // namespace velmo::velmomobile
