#pragma once

#include "gamelib/module.h"
#include "startup/window_geometry.h"

namespace velmo::startup {

/// Restores the window as the last run left it, and binds the machine identifier.
class Startup : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    Q_INVOKABLE void exit();
    /// Gives the cipher the stored identifier, or stores the cipher's own when that is refused.
    void bindMachineIdentifier();

private:
    void restoreWindow();
    void trackGeometry();

    Display m_display;
    QRect m_unmaximized;
};

} // namespace velmo::startup
