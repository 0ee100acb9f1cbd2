#include "init/start_up.h"

#include "engine/client/client.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/script.h"
#include "engine/core/settings.h"
#include "engine/core/warm_memory.h"
#include "engine/ui/ui.h"

#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QStyleHints>

#include <thread>

namespace velmo {
namespace {

constexpr int LastLibrary = 99;
constexpr int LastClientModule = 499;
constexpr int LastGameModule = 999;
constexpr int LastMod = 9999;

void logStep(const char* name)
{
    log::info("[velmo] passo: %s", name);
}

bool addRequiredFolder(Resources& resources, const char* name)
{
    if (resources.addSearchPath(resources.workDirectory() + u'/' + name))
        return true;
    log::fatal("Unable to add %s directory to the search path.", name);
    return false;
}

/// The first context loads the graphics driver, which takes about as long as the modules take to make the login window;
/// a thread loads it while they do.
void loadDriverAhead()
{
    if (QGuiApplication::platformName() != u"xcb")
        return;
    static std::jthread loading = [] {
        // A thread that is still loading when the process ends must not outlive the toolkit.
        qAddPostRoutine([] {
            if (loading.joinable())
                loading.join();
        });
        return std::jthread([] { QOpenGLContext().create(); });
    }();
}

void loadClientModules(ModuleLoader& modules)
{
    modules.autoLoadModules(LastLibrary);
    modules.ensureLoaded("gamelib");
    modules.ensureLoaded("startup");
    // While the driver loads, no library can be loaded and no thread started: the styles' theme waits for Qt's
    // layout plugins first, and the background's picture starts the thread that reads pictures.
    modules.ensureLoaded("client_styles");
    modules.ensureLoaded("client_background");
    loadDriverAhead();

    modules.autoLoadModules(LastClientModule);
    modules.ensureLoaded("client");
}

} // namespace

void prepareProcess()
{
    WarmMemory::preferHugePages();
    // Views read the world while they draw, so drawing stays on the one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_RHI_BACKEND", "opengl");
    // Qt's check of the driver makes a context to learn whether drawing may go to a thread, which it never does here:
    // it would load the driver on the main thread as the window is made, before anything can run beside it.
    qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
    // Without a GPU, the software rasteriser would start a thread for every core and spend more on waking them than a
    // window of this size takes to fill; two keep up with the screen.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "2");
    // Qt would idle for 5 ms before each frame, a third of the time that one may take.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "1");
    QCoreApplication::setApplicationName(Application::compactName);
    QCoreApplication::setOrganizationName(Application::organizationName);
    QCoreApplication::setApplicationVersion(Application::version());
    log::captureQtMessages();
}

QString openLog(const QString& workDirectory, const QString& userDirectory)
{
    const QString name = format("%s.log", Application::compactName);
    QString path = workDirectory + u'/' + name;
    QString packageError;
    QString userError;
    if (!log::setFile(path, &packageError)) {
        path = userDirectory + u'/' + name;
        if (!QDir().mkpath(userDirectory) || !log::setFile(path, &userError)) {
            log::warning("Unable to write the log beside the package (%s) or in %s (%s)", packageError, userDirectory,
                         userError.isEmpty() ? QString("the folder cannot be made") : userError);
            path.clear();
        } else {
            log::info("The package's folder %s cannot be written (%s): the log is %s", workDirectory, packageError,
                      path);
        }
    }
    log::info("Operating system: %s", Application::osDescription());
    log::info("%s %s rev %s (%s) built on %s for arch %s", Application::name, Application::version(),
              Application::buildRevision(), Application::buildCommit(), Application::buildDate(),
              Application::buildArchitecture());
    return path;
}

bool startUp(Client& client, const QString& writeDirectory)
{
    Resources& resources = client.resources();
    if (!addRequiredFolder(resources, "data") || !addRequiredFolder(resources, "modules"))
        return false;
    resources.addSearchPath(resources.workDirectory() + "/mods");

    logStep("write directory");
    if (!resources.setWriteDirectory(writeDirectory))
        log::error("Unable to create the write directory %s", writeDirectory);
    logStep("packages");
    resources.addPackages();
    logStep("settings");
    // The touch HUD places and hides the bars in its own way, which must not become the desktop's.
    client.settings().load(resources.writePath(client.native().isPhone() ? "settings-phone.json" : "settings.json"));
    logStep("modules");
    client.modules().discoverModules();
    loadClientModules(client.modules());
    return true;
}

void finishStartUp(Client& client)
{
    logStep("game modules");
    ModuleLoader& modules = client.modules();
    modules.autoLoadModules(LastGameModule);
    modules.ensureLoaded("game_interface");
    modules.autoLoadModules(LastMod);

    client.script().runStartupScript();
}

void showWindow(Client& client)
{
    auto& window = static_cast<QQuickWindow&>(client.ui().window());
    // A blinking cursor in the chat line would cost the whole window two frames a second while nothing else moves.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // The game's modules are made once the login window is on screen, while the player types.
    const auto finishAfterFrame = [&client, &window] {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&client] { finishStartUp(client); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    };
    // The run event asks which renderer there is, which the scene graph knows once it has its context: the login
    // window is then made in time to be drawn in the first frame.
    QObject::connect(
        &window, &QQuickWindow::sceneGraphInitialized, &window,
        [&client, finishAfterFrame] {
            if (client.application().isRunning())
                return;
            client.application().start();
            finishAfterFrame();
        },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    // A backend that gives no such signal starts after its first frame, and draws another.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&client, &window, finishAfterFrame] {
            if (client.application().isRunning())
                return;
            client.application().start();
            finishAfterFrame();
            window.update();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window.setVisible(true);
}

NativeHooks phoneHooks()
{
    return {.velmoCelular = [] { return true; },
            .velmoTeclado = [](bool open, int) { QGuiApplication::inputMethod()->setVisible(open); },
            .velmoBotaoTeclado = [](bool show) { log::debug("Keyboard button %s", show ? "shown" : "hidden"); },
            // A desktop gives every touch to the window, so it has no use for the joystick's area.
            .velmoJoystickArea = [](QRect, bool) {}};
}

} // namespace velmo
