#pragma once

#include "gamelib/module.h"
#include "velmo_compat/step_trace.h"

namespace velmo::compat {

/// Keeps the settings saved, for builds that are killed and not closed, and traces events when the native
/// client asks for that.
class Compat : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override { settings().save(); }

private:
    StepTrace m_trace{client().native()};
};

} // namespace velmo::compat
