/*
 * Appends a tab's lines to a text file named after the world, the character and the tab, and
 * reports the outcome in a message. The file is read whole and written again with the new block at
 * its end.
 */
#include "game_console/transcript.h"

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "game_textmessage/textmessage.h"

#include <QFile>
#include <QLocale>

namespace velmo::console {
namespace {

QString blockOf(const Tab& tab, const QDateTime& time)
{
    // The C locale keeps the names of days and months in English, whatever the player's language.
    QString block = "\nChannel saved at " + QLocale::c().toString(time, "ddd MMM dd HH:mm:ss yyyy");
    for (const Line& line : tab.lines)
        block += u'\n' + line.text;
    return block;
}

/// A file that cannot be read is left as it is.
bool append(const QString& path, const QString& block)
{
    if (!QFile::exists(path))
        return files::writeAtomically(path, block.toUtf8());
    // A failed read returns false before anything is written, and the player sees the failure
    // message.
    const auto earlier = files::read(path);
    return earlier && files::writeAtomically(path, *earlier + '\n' + block.toUtf8());
}

} // namespace

void saveMessages(Module& module, const Tab& tab)
{
    const Game& game = module.game();
    // Tab names can hold characters such as a slash, which must not act as a path.
    const QString name =
        files::safeFileName(format("%s - %s - %s.txt", game.worldName(), game.characterName(), tab.name));
    auto& messages = module.module<textmessage::TextMessage>();
    if (append(module.resources().writePath(name), blockOf(tab, module.scheduler().wallClock())))
        messages.displayStatusMessage(module.tr("Channel appended to %s", name));
    else
        messages.displayFailureMessage(module.tr("Unable to write %s", name));
}

} // namespace velmo::console
