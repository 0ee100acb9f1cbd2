/*
 * Works out the window's opening rectangle from the settings and writes the last one back. On X11
 * sizes are in physical pixels and marked so in the settings; a stored size without the mark is
 * multiplied by the density, and the window is centred. Elsewhere the stored position counts.
 */
#include "startup/window_geometry.h"

#include "engine/core/settings.h"

namespace velmo::startup {
namespace {

constexpr QSize DefaultSize{1020, 644};
constexpr QSize PhoneMinimum{640, 360};
constexpr auto PhysicalPixels = "physical-v1";

QSize fitted(QSize size, const Display& display)
{
    return display.isX11 ? size.boundedTo(display.size).expandedTo({1, 1}) : size;
}

} // namespace

QSize minimumSize(const Display& display)
{
    return display.isPhone ? PhoneMinimum : fitted(DefaultSize, display);
}

QRect restoredGeometry(const Settings& settings, const Display& display)
{
    QSize size = settings.size("window-size", DefaultSize);
    // The default size is never scaled, only a stored one without the mark.
    if (display.isX11 && settings.has("window-size") && settings.text("window-metrics-space") != PhysicalPixels)
        size *= display.density;
    size = fitted(size.expandedTo(minimumSize(display)), display);

    const QPoint centred((display.size.width() - size.width()) / 2, (display.size.height() - size.height()) / 2);
    const QPoint position = display.isX11 ? centred : settings.point("window-pos", centred);
    // A size larger than the display makes the centre negative, which is raised to 0 here.
    return {QPoint(std::max(position.x(), 0), std::max(position.y(), 0)), size};
}

void storeGeometry(Settings& settings, const Display& display, QRect unmaximized, bool maximized)
{
    settings.setSize("window-size", unmaximized.size());
    if (display.isX11) {
        settings.remove("window-pos");
        settings.set("window-metrics-space", PhysicalPixels);
    } else {
        settings.setPoint("window-pos", unmaximized.topLeft());
        settings.remove("window-metrics-space");
    }
    settings.set("window-maximized", maximized);
}

} // namespace velmo::startup
