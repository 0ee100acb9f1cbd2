/*
 * Runs the GoogleTest tests around one Qt GUI application that needs no display.
 */
#include "engine/core/log.h"
#include "init/start_up.h"
#include "tools/testing/testing.h"

#include <QGuiApplication>

QString velmo::sourcePath(const QString& path)
{
    return VELMO_SOURCE_DIR "/" + path;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    velmo::prepareProcess();
    // Qt reads the platform while the application object is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    velmo::log::setConsoleLevel(velmo::log::Level::Warning);
    return RUN_ALL_TESTS();
}
