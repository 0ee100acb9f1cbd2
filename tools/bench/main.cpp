/*
 * Runs the benchmark groups named on the command line, or all of them when there are no arguments.
 * A std::runtime_error is logged and becomes the failure exit code, by which a parent run learns
 * that its child process failed.
 */
#include "engine/core/log.h"
#include "init/start_up.h"
#include "tools/bench/figures.h"
#include "tools/bench/windows.h"

#include <QGuiApplication>

using namespace velmo;

int main(int argc, char** argv)
{
    prepareProcess();
    log::setConsoleLevel(log::Level::Error);
    const QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = QGuiApplication::arguments().mid(1);
        const auto wanted = [&](const char* group) { return arguments.isEmpty() || arguments.contains(group); };
        if (arguments.contains(bench::StartOnlyOption))
            bench::startOnly();
        // This call returns; the groups below are then skipped, because the argument list is not
        // empty and does not name them.
        if (arguments.size() == 3 && arguments[0] == bench::PlayOption)
            bench::playScenario(arguments[1], arguments[2].toInt());
        if (wanted("start"))
            bench::measureStart();
        if (wanted("game"))
            bench::measureGame();
        if (wanted("idle"))
            bench::measureIdle();
        if (wanted("windows"))
            bench::measureWindows();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        log::fatal("%s", error.what());
        return EXIT_FAILURE;
    }
}
