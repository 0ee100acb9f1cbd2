#pragma once

#include "game_interface/game_interface.h"

namespace velmo::velmomobile {

/// What each part of the HUD works with. A part wires itself when it is made.
class HudPart {
public:
    HudPart(Module& module, const Widget& overlay) : m_module(module), m_overlay(overlay) {}
    HudPart(const HudPart&) = delete;
    HudPart& operator=(const HudPart&) = delete;

protected:
    ~HudPart() = default;

    Game& game() const { return m_module.game(); }
    ModuleScope& scope() const { return m_module.scope(); }
    NativeHooks& native() const { return m_module.client().native(); }
    interface::GameInterface& screen() const { return m_module.module<interface::GameInterface>(); }
    /// Where the team bar lies over the HUD; empty while it is hidden.
    QRect teamBar() const
    {
        const Widget bar = screen().getRootPanel().find("pokemonBar");
        if (!bar || !bar.isVisible())
            return {};
        return bar.rect().translated(-m_overlay.rect().topLeft());
    }

    Module& m_module;
    const Widget m_overlay;
};

} // namespace velmo::velmomobile
