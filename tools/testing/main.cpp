#include "engine/core/log.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    velmo::log::captureQtMessages();
    velmo::log::setConsoleLevel(velmo::log::Level::Warning);
    return RUN_ALL_TESTS();
}
