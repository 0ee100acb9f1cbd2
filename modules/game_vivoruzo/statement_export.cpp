#include "game_vivoruzo/vivoruzo.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "game_textmessage/textmessage.h"
#include "game_vivoruzo/bank_layout.h"
#include "game_vivoruzo/statement.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// The statement as a PDF, and the folder it is saved in.

namespace velmo::vivoruzo {
namespace {

/// The folder as a path: no blanks around it, "/" as the separator and none at its end.
QString cleanFolder(QString folder)
{
    folder = folder.trimmed();
    folder.replace(u'\\', u'/');
    while (folder.endsWith(u'/') && folder.size() > 1)
        folder.chop(1);
    return folder;
}

} // namespace

void VivoRuzo::exportPdf()
{
    if (!m_window.exists())
        return;
    const std::vector<StatementRow> rows = statementRows(m_history, m_filter);
    if (rows.empty())
        return showNotification("Nao ha transacoes para exportar.", false);
    const QDateTime now = scheduler().wallClock();
    const StatementHeader header{.holder = holder(),
                                 .account = accountNumber(m_account.account),
                                 .filter = filterName(m_filter),
                                 .issued = now.isValid() ? now.toString("dd/MM/yyyy HH:mm") : QString(),
                                 .balances = &m_account};
    const QByteArray document = pdf::paint(statementPages(header, rows), "Extrato de conta VivoRuzo");
    const QString stamp = now.isValid() ? now.toString("yyyyMMdd_HHmmss") : QString::number(scheduler().unixTime());
    const QString path = document.isEmpty() ? QString() : savePdf("vivoruzo_extrato_" + stamp + ".pdf", document);
    if (path.isEmpty())
        return showNotification("Nao foi possivel salvar. Confira a pasta escolhida.", false);
    log::info("[VivoRuzo] Extrato salvo em: %s", path);
    showNotification("PDF salvo: " + path, true);
    module<textmessage::TextMessage>().displayGameMessage("[VivoRuzo] Extrato salvo em: " + path);
}

QString VivoRuzo::exportDir() const
{
    return cleanFolder(m_window["exportDir"].text());
}

void VivoRuzo::rememberDir(const QString& folder)
{
    // Only plain text goes into the settings; any other folder still serves this once.
    const bool plain = std::ranges::all_of(folder, [](QChar c) { return c.unicode() >= 32 && c.unicode() <= 126; });
    if (!folder.isEmpty() && plain)
        settings().set(ExportDirKey, folder);
}

QString VivoRuzo::savePdf(const QString& fileName, const QByteArray& data)
{
    // The folder is only ever a path, joined with a name of our own.
    const QString folder = exportDir();
    if (!folder.isEmpty() && !Application::isBrowser()) {
        // A folder that is not there, such as a desktop that was never made, is no fault: the client's folder takes
        // the statement, and the notice names it.
        if (!QFileInfo(folder).isDir()) {
            log::info("[VivoRuzo] A pasta %s nao existe; o extrato vai para a pasta do cliente.", folder);
        } else if (const QString path = folder + '/' + fileName; files::writeAtomically(path, data)) {
            rememberDir(folder);
            return path;
        }
    }
    const QString path = resources().writePath(fileName);
    if (!files::writeAtomically(path, data))
        return {};
    return QString(path).replace(u'\\', u'/');
}

void VivoRuzo::chooseExportDir()
{
    if (!m_window.exists() || m_folderAsked)
        return;
    m_folderAsked = std::make_shared<int>();
    const std::weak_ptr<int> asked = m_folderAsked;
    client().application().chooseFolder(
        "Escolha a pasta para salvar o extrato do VivoRuzo", QDir::toNativeSeparators(exportDir()),
        [this, asked](const FolderChoice& choice) {
            // Once the window has closed, or the module has gone, nobody is waiting for it.
            if (asked.expired())
                return;
            m_folderAsked.reset();
            switch (choice.outcome) {
            case FolderChoice::Chosen: {
                QString folder = choice.folder;
                folder.remove(u'\n').remove(u'\r');
                folder = cleanFolder(folder);
                m_window["exportDir"].setText(folder);
                rememberDir(folder);
                return showNotification("Pasta escolhida: " + folder, true);
            }
            case FolderChoice::Cancelled:
                return;
            case FolderChoice::Failed:
                return showNotification("Nao foi possivel abrir a janela de pastas.", false);
            case FolderChoice::Unavailable:
                return showNotification("Seu cliente nao permite abrir a janela de pastas. Digite o caminho.", false);
            }
        });
}

} // namespace velmo::vivoruzo
