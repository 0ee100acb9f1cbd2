/*
 * Checks on an offline stage that reloading leaks nothing, that the machine identifier survives a
 * restart, and that a software renderer brings up a warning.
 */
#include "engine/core/settings.h"
#include "engine/net/credential_cipher.h"
#include "engine/ui/graphics.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

#include <QQuickItem>

namespace velmo {
namespace {

// Counts the item itself too, so one without children gives 1.
int countWidgets(const QQuickItem& item)
{
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += countWidgets(*child);
    return count;
}

TEST(ClientModule, AHundredReloadsLeaveNothingBehind)
{
    scenario::Stage stage({.offline = true});
    const auto census = [&] {
        stage.run("key Ctrl+Shift+R\n wait 1000");
        return std::pair(Link::activeCount(), countWidgets(*stage.ui().root().item()));
    };
    // The baseline is taken after the first reload, so what that one sets up for good is not
    // mistaken for a leak; the 99 others must match it.
    const auto first = census();
    for (int reload = 2; reload <= 100; ++reload)
        ASSERT_EQ(census(), first) << reload;
}

TEST(ClientModule, TheMachineIdentifierIsMadeOnceAndKept)
{
    scenario::Stage stage({.offline = true});
    // The text can be read after the restart only if the cipher's key is the same as before.
    const QString secret = stage.client().cipher().encrypt("pikachu");
    stage.restart();
    EXPECT_EQ(stage.client().cipher().decrypt(secret), "pikachu");
}

TEST(ClientModule, TheSoftwareRendererIsWarnedAbout)
{
    scenario::Stage stage({.offline = true});
    stage.ui().graphics().renderer = "GDI Generic";
    stage.run(R"(call client.startup
                 shows "Driver da placa de vídeo não detectado")");
}

} // namespace
} // namespace velmo
