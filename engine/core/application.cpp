/*
 * Supplies the base action of each application hook, mostly through Qt, with folder dialogs going
 * to the desktop portal over the session bus. Wrappers added later run before these and may
 * replace them. The static methods report facts fixed at build time or asked of the system.
 */
#include "engine/core/application.h"

#include "build_info.h"
#include "engine/core/folder_portal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace velmo {

Application::Application()
    : exit([] { QCoreApplication::exit(); }), openUrl([](const QString& url) { QDesktopServices::openUrl(url); }),
      chooseFolder([](const QString& title, const QString& start, const FolderAnswer& answer) {
          askPortalForFolder(QDBusConnection::sessionBus(), title, start, answer);
      }),
      desktopFolder([] {
          // It follows the user's own, perhaps translated, name of the folder.
          const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
          return !folder.isEmpty() ? folder : QDir::homePath() + "/Desktop";
      })
{}

QString Application::version()
{
    return VELMO_VERSION;
}

QString Application::buildRevision()
{
    return VELMO_BUILD_REVISION;
}

QString Application::buildCommit()
{
    return VELMO_BUILD_COMMIT;
}

QString Application::buildDate()
{
    return VELMO_BUILD_DATE;
}

QString Application::buildArchitecture()
{
    // This is what the program was built for, which may differ from the machine's processor.
    return QSysInfo::buildCpuArchitecture();
}

QString Application::os()
{
#if defined(Q_OS_WASM)
    return "browser";
#elif defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Qt would name the distribution here, such as "debian".
    return "linux";
#else
    return QSysInfo::productType();
#endif
}

QString Application::osDescription()
{
    return QSysInfo::prettyProductName();
}

void Application::start()
{
    // Set before the event, so its handlers already see a running application.
    m_running = true;
    started.raise();
}

} // namespace velmo
