#pragma once

#include "gamelib/module.h"

namespace velmo::bugreport {

/// Sends what the player writes as the talk command "/report".
class BugReport : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void doReport();

private:
    FeatureWindow m_window;
};

} // namespace velmo::bugreport
