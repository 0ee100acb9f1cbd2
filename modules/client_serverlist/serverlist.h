#pragma once

#include "client_entergame/known_servers.h"
#include "client_serverlist/add_server.h"

namespace velmo::serverlist {

/// Every server that the player has logged into, with its remembered account.
class ServerList : public Module, public entergame::KnownServers {
    Q_OBJECT
    Q_PROPERTY(QObject* AddServer READ addServer CONSTANT)

public:
    using Module::Module;

    void init() override;

    AddServer* addServer() { return &m_addServer; }

    /// Fills the window from the settings.
    Q_INVOKABLE void load();
    Q_INVOKABLE QString add(const QString& host, const QString& port, int protocol) override;
    Q_INVOKABLE void setServerAccount(const QString& host, const QString& account) override;
    Q_INVOKABLE void setServerPassword(const QString& host, const QString& password) override;
    /// Asks first.
    Q_INVOKABLE void remove(const QString& host);
    /// Puts the chosen server and its account into the login window.
    Q_INVOKABLE void select();

    Q_INVOKABLE void show() override;
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void destroy() { m_window.destroy(); }

private:
    void wire(const Widget& window);
    QStringList hosts() const;
    QJsonObject entry(const QString& host) const;
    void setField(const QString& host, const QString& field, const QString& value);

    FeatureWindow m_window;
    AddServer m_addServer{*this, *this};
    Widget m_removalBox;
};

} // namespace velmo::serverlist
