#pragma once

#include "engine/audio/audio.h"
#include "engine/client/module_registry.h"
#include "engine/core/config.h"
#include "engine/core/native_hooks.h"

#include <typeindex>

namespace velmo {

class Application;
class CredentialCipher;
class Game;
class Http;
class Resources;
class Scheduler;
class Script;
class Settings;
class Things;
class Translator;
class Ui;

/// One client: every service of the engine, and the modules on them. Nothing is shared between two.
class Client {
public:
    struct Options {
        /// The data package.
        QString workDirectory = defaultWorkDirectory();
        Config config;
        NativeHooks native;
        ModuleRegistry modules;
        Audio::Output sound = Audio::Output::Device;
    };

    /// Found from the program's own place, so that it runs from any folder.
    static QString defaultWorkDirectory();

    Client(Scheduler& scheduler, Options options);
    ~Client();

    Application& application() const;
    Audio& audio() const;
    CredentialCipher& cipher() const;
    Game& game() const;
    Http& http() const;
    ModuleLoader& modules() const;
    Resources& resources() const;
    Scheduler& scheduler() const { return m_scheduler; }
    Script& script() const;
    Settings& settings() const;
    Things& things() const;
    Translator& translator() const;
    Ui& ui() const;

    const Config& config() const { return m_options.config; }
    NativeHooks& native() { return m_options.native; }

    /// Offers an interface that a lower module owns, until the subscription ends.
    template<typename Interface>
    Subscription provide(std::type_identity_t<Interface>& provider)
    {
        return provide(typeid(Interface), &provider);
    }

    /// Null while no module provides it.
    template<typename Interface>
    Interface* service() const
    {
        return static_cast<Interface*>(service(typeid(Interface)));
    }

private:
    struct Parts;

    /// Closes menus and drags, whose actions belong to a game or to modules that are going.
    void endInteractions();
    Subscription provide(std::type_index type, void* provider);
    void* service(std::type_index type) const;

    Scheduler& m_scheduler;
    Options m_options;
    struct Provision {
        void* provider;
        quint64 id;
    };
    std::map<std::type_index, Provision> m_services;
    quint64 m_nextProvision = 0;
    std::unique_ptr<Parts> m_parts;
};

} // namespace velmo
