#pragma once

#include "gamelib/module.h"

namespace velmo::effect {

/// Shows each map shader while the player stands in its box of the showroom.
class MapShaders : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void updatePosition();
};

} // namespace velmo::effect
