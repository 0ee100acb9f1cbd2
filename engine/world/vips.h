#pragma once

#include "engine/core/event.h"

#include <QString>

#include <map>

namespace velmo {

class Session;

enum class VipState : quint8 { Offline, Online, Pending };

struct Vip {
    quint32 id = 0;
    QString name;
    VipState state = VipState::Offline;
    QString description;
    int icon = 0;
    bool notifyLogin = false;
};

/// The player's friends, whose list the server keeps.
class Vips {
public:
    explicit Vips(Session& session);

    const std::map<quint32, Vip>& all() const { return m_vips; }
    /// Letter case counts.
    bool hasVip(const QString& name) const;

    void add(const QString& name);
    /// These two change the list at once; the server does not answer them.
    void remove(quint32 id);
    void edit(quint32 id, const QString& description, int icon, bool notifyLogin);

    /// After any change of the list.
    Event<> changed;
    Event<Vip> stateChanged;

private:
    Session& m_session;
    std::map<quint32, Vip> m_vips;
    Subscription m_cleared;
};

} // namespace velmo
