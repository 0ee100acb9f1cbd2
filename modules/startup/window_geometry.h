#pragma once

#include <QRect>

namespace velmo {
class Settings;
}

namespace velmo::startup {

struct Display {
    /// In the units that the settings use: physical pixels on X11.
    QSize size;
    double density = 1;
    bool isX11 = false;
    bool isPhone = false;
};

QSize minimumSize(const Display& display);
/// Where the window opens.
QRect restoredGeometry(const Settings& settings, const Display& display);
void storeGeometry(Settings& settings, const Display& display, QRect unmaximized, bool maximized);

} // namespace velmo::startup
