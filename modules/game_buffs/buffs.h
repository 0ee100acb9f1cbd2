#pragma once

#include "game_buffs/effects.h"
#include "gamelib/module.h"

namespace velmo::buffs {

/// The player's timed effects. The server sends the whole list, and the client counts down in between.
class Buffs : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

private:
    void setEffects(Effects list);
    void tick();
    void draw();
    void drawRow(const Widget& row, const Effect& effect) const;
    Effects& effects() const { return game().keptForGame<KeptEffects>()->effects; }

    Widget m_panel;
    Timer m_tick;
};

} // namespace velmo::buffs
