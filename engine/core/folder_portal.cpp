/*
 * Asks the desktop portal for a folder over D-Bus without blocking. A request object first listens
 * on the path where the answer is expected, then the call is sent; its reply brings only an error
 * or the request's real path, while the user's choice comes later as a Response signal. Errors and
 * responses alike end in finish(), which passes on one answer and disposes of the object. The
 * request has no parent and owns itself, so an event loop must run for it to answer and be
 * deleted.
 */
#include "engine/core/folder_portal.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUrl>

namespace velmo {
namespace {

constexpr auto PortalService = "org.freedesktop.portal.Desktop";
constexpr auto PortalPath = "/org/freedesktop/portal/desktop";

/// One open dialog: it waits for the portal's answer on the request's own path, and then deletes itself.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    PortalRequest(const QDBusConnection& bus, Application::FolderAnswer answer)
        : m_bus(bus), m_answer(std::move(answer))
    {}

    /// The portal names the request's path after the caller and a token, so that the answer can be awaited
    /// before the call that may bring it.
    void listen(const QString& path)
    {
        // When the reply confirms the expected path, the connection is left as it is.
        if (path == m_path)
            return;
        if (!m_path.isEmpty())
            m_bus.disconnect(PortalService, m_path, "org.freedesktop.portal.Request", "Response", this,
                             SLOT(response(uint, QVariantMap)));
        m_path = path;
        // An empty path only ends the listening, as finish() needs.
        if (!m_path.isEmpty())
            m_bus.connect(PortalService, m_path, "org.freedesktop.portal.Request", "Response", this,
                          SLOT(response(uint, QVariantMap)));
    }

    void finish(const FolderChoice& choice)
    {
        // The first outcome wins; a later one is dropped.
        if (m_done)
            return;
        m_done = true;
        // Listening stops and the flag is set before the callback, so whatever that does cannot
        // bring a second answer.
        listen({});
        m_answer(choice);
        // Deletion is put off because finish() runs inside a slot or callback of this very object.
        deleteLater();
    }

public Q_SLOTS:
    void response(uint code, const QVariantMap& results)
    {
        // 0 is a choice, 1 a cancel, and anything else a failure of the dialog.
        if (code == 1)
            return finish({FolderChoice::Cancelled, {}});
        const QStringList uris = results.value("uris").toStringList();
        const QUrl url = uris.isEmpty() ? QUrl() : QUrl(uris.first());
        if (code != 0 || !url.isLocalFile())
            return finish({FolderChoice::Failed, {}});
        finish({FolderChoice::Chosen, url.toLocalFile()});
    }

private:
    QDBusConnection m_bus;
    Application::FolderAnswer m_answer;
    QString m_path;
    bool m_done = false;
};

// These errors say that there is nobody to ask, as opposed to a portal that was reached but
// failed. Others, such as a missing reply, count as Failed.
bool meansNoPortal(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return true;
    default:
        return false;
    }
}

} // namespace

void askPortalForFolder(const QDBusConnection& bus, const QString& title, const QString& start,
                        const Application::FolderAnswer& answer)
{
    auto* request = new PortalRequest(bus, answer);
    if (!bus.isConnected()) {
        // Queued, so that even this answer comes after the function has returned.
        QMetaObject::invokeMethod(
            request,
            [request] {
                request->finish({FolderChoice::Unavailable, {}});
            },
            Qt::QueuedConnection);
        return;
    }
    // Counted across the process, so that two open dialogs do not share a path.
    static int requests = 0;
    const QString token = QString("velmo%1").arg(++requests);
    // The bus name ":1.42" becomes "1_42", so the first request listens on
    // "/org/freedesktop/portal/desktop/request/1_42/velmo1".
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    request->listen(QString("%1/request/%2/%3").arg(PortalPath, sender, token));

    QVariantMap options{{"handle_token", token}, {"directory", true}, {"modal", false}};
    // The portal takes this path as bytes with a closing zero, not as a string.
    if (!start.isEmpty())
        options.insert("current_folder", start.toUtf8().append('\0'));
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, "org.freedesktop.portal.FileChooser", "OpenFile");
    call << QString() << title << options;
    // A child of the request, so it cannot outlive the object its handler uses.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, request, [request, watcher] {
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        watcher->deleteLater();
        // Success means only that the dialog was accepted. The request goes on waiting, on the
        // path the portal names if that differs from the expected one.
        if (reply.isError())
            request->finish({meansNoPortal(reply.error()) ? FolderChoice::Unavailable : FolderChoice::Failed, {}});
        else
            request->listen(reply.value().path());
    });
}

} // namespace velmo

#include "folder_portal.moc"
