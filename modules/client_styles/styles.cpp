/*
 * Loads the look of the client at startup: theme, widget styles, fonts, particles and cursors. The
 * theme comes first and is required, while a font that fails is merely logged. Files are picked by
 * folder and extension, with folders for the device and system read after the common one.
 */
#include "client_styles/styles.h"

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/ui/cursors.h"

#include <QFontDatabase>

VELMO_MODULE(client_styles, velmo::styles::Styles)

namespace velmo::styles {
namespace {

constexpr auto ThemeFile = "/styles/0-vars.qml";

} // namespace

void Styles::init()
{
    // The exception ends `init` before any style is imported without the theme's variables.
    if (!ui().importTheme(ThemeFile))
        throw std::runtime_error("the import of the global style variables failed");

    const QString device = isPhone() ? "mobile" : "desktop";
    importResources("/styles", "qml", device);
    importResources("/gamelib/styles", "qml", device);
    importResources("/fonts/ttf", "ttf");
    importResources("/fonts/ttf", "otf");
    importResources("/particles", "qml");
    ui().cursors().load(resources(), "/cursors/cursors");
}

void Styles::importResources(const QString& dir, const QString& type, const QString& device)
{
    QStringList paths = resources().listFiles(dir);
    // For "/styles" on a desktop the order is "/styles", "/styles/desktop", then the system's
    // folder. Keep it, since later files override earlier ones.
    if (!device.isEmpty())
        paths << resources().listFiles(dir + u'/' + device) << resources().listFiles(dir + u'/' + Application::os());
    for (const QString& path : paths) {
        // The theme lies in "/styles" too and is already imported, so it is left out here.
        if (path.endsWith(u'.' + type) && path != ThemeFile)
            importFile(path);
    }
}

void Styles::reloadParticles()
{
    ui().clearCaches();
    importResources("/particles", "qml");
}

void Styles::importFile(const QString& path)
{
    if (path.endsWith(".qml")) {
        ui().importStyle(path);
        return;
    }
    // Qt returns a negative id on failure. A valid id is kept so that the font is unregistered
    // when the module's scope ends.
    const int font = QFontDatabase::addApplicationFont(resources().resolve(path));
    if (font < 0)
        log::error("Unable to load the font %s", path);
    else
        scope().onExit([font] { QFontDatabase::removeApplicationFont(font); });
}

} // namespace velmo::styles
