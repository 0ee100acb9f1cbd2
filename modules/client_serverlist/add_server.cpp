/*
 * Shows a dialog for a host, port and protocol and hands them to the list of known servers. The
 * dialog is built anew at each showing and holds an input lock while it is open. A refused entry
 * leaves it open behind an error box.
 */
#include "client_serverlist/add_server.h"

#include "engine/ui/focus.h"
#include "gamelib/versions.h"

namespace velmo::serverlist {

void AddServer::show()
{
    // A second call replaces an open dialog instead of stacking another on it.
    hide();
    m_window = m_module.scope().create("addserver", m_module.ui().root());
    m_window.onEnter([this] { add(); }).onClose([this] { hide(); });
    m_window["buttonOk"].onClick([this] { add(); });
    m_window["buttonCancel"].onClick([this] { hide(); });

    const QStringList versions = supportedClientNames();
    m_window["port"].setText(QString::number(Config::VELMO_PORTA));
    m_window["protocol"]
        .set("options", versions)
        .setCurrentIndex(int(versions.indexOf(QString::number(Config::VELMO_VERSAO))));
    lockInput();
}

void AddServer::lockInput()
{
    m_inputLock = m_module.scope().own(m_module.ui().focus().lockInput(m_window));
}

void AddServer::hide()
{
    m_inputLock.cancel();
    m_window.destroy();
}

void AddServer::add()
{
    // An empty reason means success. Otherwise it is an untranslated text, which goes through `tr`
    // below.
    const QString reason =
        m_servers.add(m_window["host"].text().trimmed(), m_window["port"].text(), m_window["protocol"].text().toInt());
    if (reason.isEmpty())
        return hide();
    // The lock would keep input from the error box, so it is released first. The callback takes it
    // again, unless the dialog has gone in the meantime.
    m_inputLock.cancel();
    m_module.scope().errorBox(m_module.tr("Error"), m_module.tr(reason), [this] {
        if (m_window)
            lockInput();
    });
}

} // namespace velmo::serverlist
