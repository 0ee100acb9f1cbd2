/*
 * Checks that a layout file edited on disk shows up in a running client. A changed copy in a
 * temporary search path stands in for the module's own layout, and a second edit must then appear
 * without another command.
 */
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

#include <QDir>

namespace velmo {
namespace {

TEST(LiveReload, AChangedLayoutIsPickedUp)
{
    scenario::Stage stage;
    const QTemporaryDir mod;
    QDir(mod.path()).mkdir("game_buffs");
    const QString layout = mod.filePath("game_buffs/BuffRow.qml");
    // Read before the search path is added, so both versions are made from the module's own
    // layout.
    const QByteArray original = *stage.client().resources().read("/game_buffs/BuffRow.qml");
    const auto write = [&](const QString& text, int minutesAgo) {
        files::writeAtomically(layout, QByteArray(original).replace(
                                           "Floater {", format("Floater { property string text: '%s'", text).toUtf8()));
        QFile file(layout);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The two versions are dated two minutes and one minute back. Their times thus differ
        // clearly however fast the test runs, and neither lies in the future.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFile::FileModificationTime);
    };
    // The file must be there before its folder joins the search path and the module is loaded.
    write("first", 2);
    stage.client().resources().addSearchPath(mod.path());
    stage.run(R"(reload
                 call client_terminal.executeCommand "live_module_reload game_buffs"
                 server 84 "B|a|60"
                 wait 1000
                 shows "first")");
    write("second", 1);
    // The wait gives the change time to be noticed before the same message asks for a new row.
    stage.run(R"(wait 1000
                 server 84 "B|a|60"
                 shows "second")");
}

} // namespace
} // namespace velmo
