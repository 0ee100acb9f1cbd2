/*
 * Checks that the window's size and place survive a store and a restore, with and without X11.
 */
#include "engine/core/settings.h"
#include "startup/window_geometry.h"
#include "tools/testing/testing.h"

namespace velmo::startup {
namespace {

TEST(WindowGeometry, ScalesAnOldX11SizeOnlyOnce)
{
    const Display display{{1920, 2160}, 2, true};
    Settings settings;
    settings.setSize("window-size", {1000, 600});
    settings.setPoint("window-pos", {5, 5});

    const QRect first = restoredGeometry(settings, display);
    // 1000 x 600 at density 2 is 2000 x 1200, cut to the screen's 1920; (2160 - 1200) / 2 centres
    // it at 480, and the stored position is ignored.
    EXPECT_EQ(first, QRect(0, 480, 1920, 1200));

    storeGeometry(settings, display, first, false);
    EXPECT_FALSE(settings.has("window-pos"));
    EXPECT_EQ(restoredGeometry(settings, display), first);
}

TEST(WindowGeometry, KeepsThePositionElsewhereButNotOffScreen)
{
    const Display display{{1920, 1080}};
    Settings settings;
    EXPECT_EQ(restoredGeometry(settings, display), QRect(450, 218, 1020, 644));

    storeGeometry(settings, display, {-30, 40, 1200, 700}, false);
    EXPECT_EQ(restoredGeometry(settings, display), QRect(0, 40, 1200, 700));
}

} // namespace
} // namespace velmo::startup
