#pragma once

#include "gamelib/module.h"

namespace velmo::features {

/// Sets the feature switches whenever the client version is set.
class GameFeatures : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
};

} // namespace velmo::features
