/*
 * Keeps login servers in the settings, one record per host, and shows them in a window where the
 * player can add, remove or choose one. The settings are the only store: a change is written there
 * and `load` rebuilds the rows from them. The module also offers itself to others as
 * `KnownServers`, so entries can arrive while its window does not exist. Choosing a row copies the
 * record into the login window.
 */
#include "client_serverlist/serverlist.h"

#include "client_entergame/entergame.h"

VELMO_MODULE(client_serverlist, velmo::serverlist::ServerList)

namespace velmo::serverlist {
namespace {

constexpr auto Node = "ServerList";

/// A port or a version is kept as a text or as a number.
QString textOf(const QJsonValue& value)
{
    // Both "7171" and 7171 come out as "7171".
    return value.toVariant().toString();
}

} // namespace

void ServerList::init()
{
    m_window = FeatureWindow([this] { return scope().create("serverlist", ui().root()).hide(); },
                             [this](const Widget& window) { wire(window); });
    scope().provide<KnownServers>(*this);
    scope().onGameStart([this] { hide(); });
}

void ServerList::wire(const Widget& window)
{
    window.onEnter([this] { select(); });
    window["buttonOk"].onClick([this] { select(); });
    window["buttonCancel"].onClick([this] { hide(); });
    window["buttonAdd"].onClick([this] { m_addServer.show(); });
}

void ServerList::load()
{
    // `add` may be called before the window is built. Nothing is lost, since `show` loads the rows
    // again.
    if (!m_window.exists())
        return;
    m_window["serverList"].setRows(hosts(), [this](const Widget& row, const QString& host) {
        const QJsonObject server = entry(host);
        row.setId(host).onDoubleClick([this] { select(); });
        row["details"].setText(host + ':' + textOf(server["port"]));
        row["protocol"].setText(textOf(server["protocol"]));
        row["remove"].onClick([this, host] { remove(host); });
    });
}

QStringList ServerList::hosts() const
{
    return settings().node(Node).keys();
}

QJsonObject ServerList::entry(const QString& host) const
{
    return settings().node({Node, host});
}

// Returns an empty text on success, otherwise the reason, still untranslated. A protocol text that
// is no number arrives here as 0 and is refused. A host that is already listed keeps its record,
// with its account.
QString ServerList::add(const QString& host, const QString& port, int protocol)
{
    if (protocol <= 0)
        return "Failed to load settings";
    if (settings().has({Node, host}))
        return "Server already exists";
    if (host.isEmpty() || port.isEmpty())
        return "Required fields are missing";
    // The port is kept as text and the protocol as a number, which is why readers go through
    // `textOf`.
    settings().set({Node, host},
                   QJsonObject{{"port", port}, {"protocol", protocol}, {"account", ""}, {"password", ""}});
    load();
    return {};
}

void ServerList::setServerAccount(const QString& host, const QString& account)
{
    setField(host, "account", account);
}

void ServerList::setServerPassword(const QString& host, const QString& password)
{
    setField(host, "password", password);
}

void ServerList::setField(const QString& host, const QString& field, const QString& value)
{
    // Without this check, setting a field for an unknown host would create a record that has no
    // port or protocol.
    if (settings().has({Node, host}))
        settings().set({Node, host, field}, value);
}

void ServerList::remove(const QString& host)
{
    // One question at a time: while a box is open, further clicks are ignored.
    if (m_removalBox)
        return;
    m_removalBox = scope().confirm(tr("Remove"), tr("Remove %s?", host), [this, host] {
        settings().remove({Node, host});
        load();
    });
}

void ServerList::select()
{
    // With no row chosen, the index finds no host and `value` gives an empty text. The index fits
    // because the rows were filled from the same `hosts()`.
    const QString host = hosts().value(m_window["serverList"].currentIndex());
    if (host.isEmpty())
        return;
    const QJsonObject server = entry(host);
    auto& enterGame = module<entergame::EnterGame>();
    enterGame.setDefaultServer(host, textOf(server["port"]).toInt(), textOf(server["protocol"]).toInt());
    enterGame.setAccountName(server["account"].toString());
    enterGame.setPassword(server["password"].toString());
    hide();
}

void ServerList::show()
{
    if (game().isOnline())
        return;
    m_window.show();
    // This has to follow `show`, because `load` does nothing until the window exists.
    load();
}

} // namespace velmo::serverlist
