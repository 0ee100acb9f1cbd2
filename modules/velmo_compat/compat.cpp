#include "velmo_compat/compat.h"

VELMO_MODULE(velmo_compat, velmo::compat::Compat)

namespace velmo::compat {

void Compat::init()
{
    const NativeHooks& native = client().native();
    if (native.velmoPasso && native.velmoDebugAtivo && native.velmoDebugAtivo()) {
        scope().own(m_trace.install());
        scope().on(
            game().entered, [this] { m_trace.restart(); }, Order::Front);
    }

    const auto save = [this] { settings().save(); };
    scope().every(20s, save);
    scope().onGameStart([this, save] {
        gameScope().after(3s, save);
        // From the game's scope it runs after the modules' own handlers, which store what it saves.
        gameScope().onExit(save);
    });
}

} // namespace velmo::compat
