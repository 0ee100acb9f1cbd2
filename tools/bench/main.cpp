#include "engine/core/log.h"
#include "init/start_up.h"
#include "tools/bench/figures.h"

#include <QGuiApplication>

using namespace velmo;

int main(int argc, char** argv)
{
    prepareProcess();
    log::setConsoleLevel(log::Level::Error);
    const QGuiApplication application(argc, argv);
    try {
        if (QGuiApplication::arguments().contains(bench::StartOnlyOption))
            bench::startOnly();
        bench::measureStart();
        bench::measureGame();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        log::fatal("%s", error.what());
        return EXIT_FAILURE;
    }
}
