/*
 * Gives a module its two lifetimes and its way to other modules. `call` gives nothing when the
 * named module isn't there, while `required` throws.
 */
#include "gamelib/module.h"

#include "engine/core/operations.h"
#include "engine/world/session.h"
#include "gamelib/gamelib.h"

namespace velmo {

Module::Module(Client& client, const ModuleDescriptor& descriptor)
    : m_client(client), m_descriptor(descriptor), m_scope(*this), m_gameScope(*this)
{}

ModuleScope& Module::gameScope()
{
    // Subscribed at the first use, and anew if the scope is used after `release` has cancelled it.
    if (!m_gameEnd.active())
        m_gameEnd = game().session().cleared.subscribe([this] { m_gameScope.clear(); }, Order::Front);
    return m_gameScope;
}

GameLib& Module::lib() const
{
    return module<GameLib>();
}

std::optional<QVariant> Module::call(const QString& module, const QString& operation, const QVariantList& args) const
{
    ModuleBase* found = m_client.modules().find(module);
    return found ? callOperation(*found, operation, args) : std::nullopt;
}

void Module::release()
{
    m_gameScope.clear();
    m_gameEnd.cancel();
    m_scope.clear();
}

ModuleBase& Module::required(const QMetaObject& type) const
{
    // A module that asks for its own type gets itself, without a lookup.
    if (metaObject() == &type)
        return const_cast<Module&>(*this);
    if (ModuleBase* found = m_client.modules().find(type))
        return *found;
    throw std::logic_error(
        format("%s uses %s, which is not loaded", m_descriptor.name, type.className()).toStdString());
}

} // namespace velmo
