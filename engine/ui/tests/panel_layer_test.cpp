#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace velmo {
namespace {

/// Plays a scenario with the scenario driver in a process of its own, in `folder`: with OpenGL on the display, or with
/// Qt's software renderer.
bool play(const QTemporaryDir& folder, const char* text, bool onDisplay)
{
    QFile scenario(folder.filePath("test.scenario"));
    if (!scenario.open(QFile::WriteOnly))
        return false;
    scenario.write(text);
    scenario.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_QUICK_BACKEND");
    if (!onDisplay)
        environment.remove("DISPLAY");
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.setWorkingDirectory(folder.path());
    driver.start(QCoreApplication::applicationDirPath() + "/velmo-scenario", {scenario.fileName()});
    return driver.waitForFinished(120'000) && driver.exitStatus() == QProcess::NormalExit && driver.exitCode() == 0;
}

/// The game's screen: on the display the panels are drawn from their layers, and the software renderer draws them
/// directly and leaves the map unpainted.
QImage gameScreen(bool onDisplay)
{
    const QTemporaryDir folder;
    // In the dark the map is black on both sides, and a line said after the first frame changes a layer.
    const char* dark = R"(scenario "the dark"
  daylight 0
  call client_options.setOption ambientLight 0
  wait 700
  say "Boa noite"
  wait 100
  screenshot "screen.png"
)";
    if (!play(folder, dark, onDisplay))
        return {};
    return QImage(folder.filePath("screen.png")).convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb one, QRgb other)
{
    constexpr int Tolerance = 24;
    return std::abs(qRed(one) - qRed(other)) <= Tolerance && std::abs(qGreen(one) - qGreen(other)) <= Tolerance
           && std::abs(qBlue(one) - qBlue(other)) <= Tolerance;
}

TEST(PanelLayerPixels, PanelsDrawnFromTheirLayersLookAsTheyDoDrawnDirectly)
{
    const QImage layered = gameScreen(true);
    const QImage direct = gameScreen(false);
    ASSERT_FALSE(layered.isNull());
    ASSERT_EQ(layered.size(), direct.size());

    // Where the software renderer drew something, a panel lies; elsewhere lies the map, which it does not paint.
    qint64 panels = 0;
    qint64 unlike = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            const QRgb expected = direct.pixel(x, y);
            if (qGray(expected) < 8)
                continue;
            ++panels;
            unlike += near(layered.pixel(x, y), expected) ? 0 : 1;
        }
    }
    EXPECT_GT(panels, direct.width() * direct.height() / 5);
    EXPECT_LT(unlike, panels / 50) << unlike << " of " << panels;
}

TEST(PanelLayerPixels, TheGlyphsMadeAheadAreGoneBeforeTheLogin)
{
    // The driver waits for them before it logs in, and fails if they never end.
    const QTemporaryDir folder;
    EXPECT_TRUE(play(folder, R"(scenario "the letters" offline
  hides "0123456789:;<=>?@ABC"
)",
                     true));
}

} // namespace
} // namespace velmo
