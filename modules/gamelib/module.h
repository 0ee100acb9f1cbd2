#pragma once

#include "engine/client/client.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/core/translator.h"
#include "engine/ui/palette.h"
#include "engine/ui/ui.h"
#include "engine/world/game.h"
#include "gamelib/module_scope.h"

namespace velmo {

class GameLib;

/// The base of every module. A class that is one part of a module takes a `Module&` and works through it.
/// The operations that a module marks `Q_INVOKABLE` can be called by name.
class Module : public ModuleBase {
public:
    Module(Client& client, const ModuleDescriptor& descriptor);

    const ModuleDescriptor& descriptor() const { return m_descriptor; }

    /// Lasts until the module terminates.
    ModuleScope& scope() { return m_scope; }
    const ModuleScope& scope() const { return m_scope; }
    /// Lasts until the game ends: it is cleared after the module's own handlers of `ended`.
    ModuleScope& gameScope();

    Client& client() const { return m_client; }
    Game& game() const { return m_client.game(); }
    Ui& ui() const { return m_client.ui(); }
    Settings& settings() const { return m_client.settings(); }
    Resources& resources() const { return m_client.resources(); }
    Scheduler& scheduler() const { return m_client.scheduler(); }
    GameLib& lib() const;
    bool isPhone() const { return m_client.native().isPhone(); }

    /// Translates and formats. Each text has an entry in the module's "translations.json".
    template<typename... Args>
    QString tr(const FormatArg& text, const Args&... args) const
    {
        return m_client.translator()(text, args...);
    }

    /// A module that the descriptor names under "needs".
    template<typename Other>
    Other& module() const
    {
        return static_cast<Other&>(required(Other::staticMetaObject));
    }

    /// An interface that a later module provides; null while none does.
    template<typename Interface>
    Interface* service() const
    {
        return m_client.service<Interface>();
    }

    /// An operation of a module that may be absent; nothing when the module or the operation is.
    std::optional<QVariant> call(const QString& module, const QString& operation, const QVariantList& args = {}) const;

    void release() final;

private:
    ModuleBase& required(const QMetaObject& type) const;

    Client& m_client;
    ModuleDescriptor m_descriptor;
    ModuleScope m_scope;
    ModuleScope m_gameScope;
    Subscription m_gameEnd;
};

} // namespace velmo
