/*
 * Mirrors the server's friend list by id: messages fill and update it, removals and edits change
 * it here first and are then sent, and the clearing of the session empties it.
 */
#include "engine/world/vips.h"

#include "engine/world/protocol/vips.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Vips::Vips(Session& session) : m_session(session)
{
    session.on<server::VipAdded>([this](const auto& vip) {
        // A second message for an id replaces the whole entry.
        m_vips[vip.id] = {vip.id, vip.name, VipState(vip.state), vip.description, vip.icon, vip.notifyLogin};
        changed.raise();
    });
    session.on<server::VipStateChanged>([this](const auto& change) {
        if (const auto found = m_vips.find(change.id); found != m_vips.end()) {
            found->second.state = VipState(change.state);
            // Listeners get a copy, which stays valid if one of them removes the entry.
            stateChanged.raise(Vip(found->second));
            changed.raise();
        }
    });
    m_cleared = session.cleared.subscribe([this] {
        m_vips.clear();
        changed.raise();
    });
}

bool Vips::hasVip(const QString& name) const
{
    return std::ranges::any_of(m_vips, [&](const auto& entry) { return entry.second.name == name; });
}

void Vips::add(const QString& name)
{
    // The list stays as it is until `VipAdded` brings the id.
    m_session.send(client::AddVip{name});
}

void Vips::remove(quint32 id)
{
    // An unknown id sends nothing and raises nothing.
    if (m_vips.erase(id) == 0)
        return;
    m_session.send(client::RemoveVip{id});
    changed.raise();
}

void Vips::edit(quint32 id, const QString& description, int icon, bool notifyLogin)
{
    const auto found = m_vips.find(id);
    if (found == m_vips.end())
        return;
    Vip& vip = found->second;
    vip.description = description;
    vip.icon = icon;
    vip.notifyLogin = notifyLogin;
    m_session.send(client::EditVip{id, description, quint8(icon), notifyLogin});
    changed.raise();
}

} // namespace velmo
