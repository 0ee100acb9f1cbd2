/*
 * Steps that work on the client as a whole instead of through its pointer or keys: they call
 * module operations, read and write settings, answer folder dialogs and check the log, opened
 * links and PDF files. The table at the end maps the name of each step to its handler, which gets
 * the stage and the step, reads its arguments by index and ends a failed step through `fail` or
 * `expectEqual`.
 */
#include "engine/core/operations.h"
#include "engine/core/settings.h"
#include "tools/scenario/steps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QWindow>

namespace velmo::scenario {
namespace {

/// The operation is the step's argument `first`, and its own arguments follow.
QVariant call(Stage& stage, const Step& step, size_t first)
{
    // The first dot divides the name: "a.b.c" is the operation "b.c" of the module "a".
    const QString name = step.text(first);
    ModuleBase* module = stage.client().modules().find(name.section(u'.', 0, 0));
    if (!module)
        fail("no such module is loaded");
    QVariantList args;
    // Every argument after the name is passed on, up to the first index that the step lacks.
    for (size_t index = first + 1; step.has(index); ++index)
        args << step.value(index).toVariant();
    const auto result = callOperation(*module, name.section(u'.', 1), args);
    if (!result)
        fail("the module has no such operation for these arguments");
    return *result;
}

SettingKey settingKey(const Step& step)
{
    // An array is no string, so the key starts out from an empty one and gets the array's elements
    // as its path.
    SettingKey key(step.value(0).toString());
    if (step.value(0).isArray())
        key.path = step.value(0).toVariant().toStringList();
    return key;
}

void expectLogged(Stage& stage, const Step& step)
{
    // Part of a line is enough for a match. A failure shows the last five lines: of 12 lines,
    // those from index 7. With fewer than five the start is negative, and `mid` then gives the
    // whole list.
    if (stage.logged().filter(step.text(0)).isEmpty())
        fail("the log ends with \"%s\"", stage.logged().mid(stage.logged().size() - 5).join("\", \""));
}

/// Answers the one folder dialog that is open: `chosen PATH`, `cancelled`, `failed` or `unavailable`.
void answerFolder(Stage& stage, const Step& step)
{
    auto& dialogs = stage.folderDialogs();
    if (dialogs.size() != 1)
        fail("%d folder dialogs are open", dialogs.size());
    const std::map<QString, FolderChoice::Outcome> outcomes{{"chosen", FolderChoice::Chosen},
                                                            {"cancelled", FolderChoice::Cancelled},
                                                            {"failed", FolderChoice::Failed},
                                                            {"unavailable", FolderChoice::Unavailable}};
    const auto outcome = outcomes.find(step.text(0));
    if (outcome == outcomes.end())
        fail("expected: chosen, cancelled, failed or unavailable");
    // The dialog is copied and the list emptied before the answer is given. The answer may run
    // code that opens another dialog, which must stay in the list for the next step.
    const Stage::FolderDialog dialog = dialogs.front();
    dialogs.clear();
    // A desktop's dialog offers only folders that are there.
    if (outcome->second == FolderChoice::Chosen)
        QDir().mkpath(stage.userPath(step.text(1)));
    dialog.answer(
        {outcome->second, outcome->second == FolderChoice::Chosen ? stage.userPath(step.text(1)) : QString()});
}

void expectFolderDialog(Stage& stage, const Step& step)
{
    const auto& dialogs = stage.folderDialogs();
    if (dialogs.size() != 1)
        fail("%d folder dialogs are open", dialogs.size());
    // The title is always compared, the start folder only if the step names one. That folder is
    // put into the platform's own separators, because the dialog's is expected in that form.
    expectEqual(dialogs.front().title, step.value(0));
    if (step.has(1))
        expectEqual(dialogs.front().start, QDir::toNativeSeparators(stage.userPath(step.text(1))));
}

/// The newest PDF in a folder has that many pages.
void expectPdfPages(Stage& stage, const Step& step)
{
    const QDir folder(stage.userPath(step.text(0)));
    // `QDir::Time` puts the newest file first.
    const QFileInfoList documents = folder.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
    if (documents.isEmpty())
        fail("%s holds no PDF", folder.path());
    QFile file(documents.first().filePath());
    if (!file.open(QIODevice::ReadOnly))
        fail("%s cannot be read", file.fileName());
    const QByteArray document = file.readAll();
    // Looking at both ends catches a file that was only partly written. White space after the end
    // mark is allowed.
    if (!document.startsWith("%PDF-") || !document.trimmed().endsWith("%%EOF"))
        fail("%s is no whole PDF", file.fileName());
    // The lookahead keeps out the nodes of the page tree: "/Type /Page /Parent" counts, "/Type
    // /Pages" does not. The search runs over the raw bytes, so it counts only page objects that
    // are stored uncompressed. Latin-1 turns each byte into one character, so binary data between
    // them does no harm.
    static const QRegularExpression page("/Type\\s*/Page(?![a-zA-Z])");
    expectEqual(int(QString::fromLatin1(document).count(page)), step.value(1));
}

void resize(Stage& stage, const Step& step)
{
    const QSize size(step.integer(0), step.integer(1));
    // The window is only asked to change. Events are then processed until the root widget has the
    // new size, or for five seconds at most; running out of time does not fail the step by itself.
    stage.ui().window().resize(size);
    // A real window system answers later.
    for (const QDeadlineTimer deadline(5s); stage.ui().root().size() != size && !deadline.hasExpired();)
        QCoreApplication::processEvents();
}

// "call" drops the result of the operation. "returns" has the expected value as argument 0, so its
// operation starts at argument 1, and the result is turned into JSON to be compared with it.
const StepGroup steps{
    {"call", [](Stage& stage, const Step& step) { call(stage, step, 0); }},
    {"returns",
     [](Stage& stage, const Step& step) { expectEqual(QJsonValue::fromVariant(call(stage, step, 1)), step.value(0)); }},
    {"wait", [](Stage& stage, const Step& step) { stage.wait(Millis(step.number(0))); }},
    {"reload", [](Stage& stage, const Step&) { stage.client().modules().reloadModules(); }},
    {"restart", [](Stage& stage, const Step&) { stage.restart(); }},
    {"resize", resize},
    {"close-window", [](Stage& stage, const Step&) { stage.ui().closing.raise(); }},
    {"exited", [](Stage& stage, const Step& step) { expectEqual(stage.hasExited(), step.value(0)); }},
    {"opened-url",
     [](Stage& stage, const Step& step) {
         if (stage.openedUrls().filter(step.text(0)).isEmpty())
             fail("it opened \"%s\"", stage.openedUrls().join("\", \""));
     }},
    {"store", [](Stage& stage, const Step& step) { stage.client().settings().set(settingKey(step), step.value(1)); }},
    {"stored", [](Stage& stage,
                  const Step& step) { expectEqual(stage.client().settings().value(settingKey(step)), step.value(1)); }},
    {"logged", expectLogged},
    {"folder-dialog", expectFolderDialog},
    {"answer-folder", answerFolder},
    {"pdf-pages", expectPdfPages},
    {"music", [](Stage& stage, const Step& step) { expectEqual(stage.client().audio().track(), step.value(0)); }},
};

} // namespace
} // namespace velmo::scenario
