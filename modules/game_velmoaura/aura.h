#pragma once

#include "gamelib/module.h"

namespace velmo::velmoaura {

/// Turns the skull values that stand for Pokémon types into a glowing outline and a circling effect.
class Aura : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

private:
    void registerGraphics();
    void apply(const CreaturePtr& creature);
    void sweep();
};

} // namespace velmo::velmoaura
