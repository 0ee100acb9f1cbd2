/*
 * Runs the program: settles the process environment, reads the command line, opens the log, reads
 * the configuration, builds the client and enters Qt's event loop. `prepareProcess` comes before
 * the application object because it sets variables that Qt reads while starting. The log file is
 * opened before the debugger starts, so that its messages can reach it.
 */
#include "engine/client/client.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "init/start_up.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtQml/qqmldebug.h>

using namespace velmo;

namespace {

constexpr int DebuggerPort = 3768;

void startDebuggerIfAsked()
{
    // Only the exact value "1" starts the debugger.
    if (qgetenv("VELMO_DEBUGGER") != "1")
        return log::debug("Script debugger not started");
    QQmlDebuggingEnabler::enableDebugging(false);
    // Bound to the loopback interface, so other machines cannot connect; start-up goes on without
    // waiting for a debugger to attach.
    QQmlDebuggingEnabler::startTcpDebugServer(DebuggerPort, QQmlDebuggingEnabler::DoNotWaitForClient, "127.0.0.1");
    log::debug("Script debugger started on port %d", DebuggerPort);
}

} // namespace

int main(int argc, char** argv)
{
    prepareProcess();
    QGuiApplication application(argc, argv);

    const QString workDirectory = Client::defaultWorkDirectory();
    const QCommandLineOption configFile("config", "Talk to the server that FILE names.", "FILE",
                                        workDirectory + "/data/config.json");
    const QCommandLineOption phone("phone", "Show the phone's forms on a desktop.");
    QCommandLineParser arguments;
    arguments.addOptions({configFile, phone});
    arguments.addHelpOption();
    arguments.addVersionOption();
    // Ends the process itself for `--help`, `--version` or an unknown option, before any log is
    // opened.
    arguments.process(application);

    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString writeDirectory = userData + u'/' + Application::compactName;
    openLog(workDirectory, writeDirectory);
    startDebuggerIfAsked();
    const auto config = Config::read(arguments.value(configFile));
    // An unreadable file is fatal only when the user named it; without `--config`, a default
    // `Config` takes its place.
    if (!config && arguments.isSet(configFile))
        return EXIT_FAILURE;

    // Declared before the client that uses it, and so destroyed after it.
    Scheduler scheduler;
    Client client(scheduler, {.workDirectory = workDirectory,
                              .config = config.value_or(Config()),
                              .native = arguments.isSet(phone) ? phoneHooks() : NativeHooks(),
                              .modules = linkedModules()});
    if (!startUp(client, writeDirectory))
        return EXIT_FAILURE;

    showWindow(client);
    return QGuiApplication::exec();
}
