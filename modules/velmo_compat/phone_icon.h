#pragma once

#include "engine/ui/widget.h"

namespace velmo {
class Settings;
}

namespace velmo::compat {

struct PhoneIconSetup {
    /// The picture's name among the phone HUD's; "_verde" is added while it is on.
    QString icone;
    /// The setting that holds its place.
    QString chave;
    /// Its slot in the default column.
    int ordem = 1;
    Action tocar;
    /// For a long press; `tocar` when empty.
    Action segurar;
};

/// Turns a floating panel, in place, into a round icon that a tap switches and a drag moves. It then shows the
/// panel's on state. Converting a panel again changes nothing.
void velmoIconeCelular(Settings& settings, const Widget& panel, const PhoneIconSetup& setup);

} // namespace velmo::compat
