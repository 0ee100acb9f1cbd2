/*
 * Builds the engine's services as one Parts object, connects their events and takes them down in a
 * fixed order. The window's closing leads to the application's exit unless a hook objects, and the
 * game's start and end set the character of the mini windows. Open menus and drags are ended
 * whenever a game ends, modules reload or the client goes. Modules can also offer interfaces, kept
 * in a table by type, for others to look up.
 */
#include "engine/client/client.h"

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/core/scope.h"
#include "engine/core/script.h"
#include "engine/core/settings.h"
#include "engine/core/translator.h"
#include "engine/net/credential_cipher.h"
#include "engine/net/http.h"
#include "engine/ui/mini_window.h"
#include "engine/ui/mouse.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/ui.h"
#include "engine/world/game.h"
#include "engine/world/things.h"

#include <QCoreApplication>
#include <QDir>

namespace velmo {

/// Each uses only those above it.
struct Client::Parts {
    Parts(Client& client, Scheduler& scheduler, const Options& options)
        : resources(options.workDirectory), audio(resources, options.sound), http(scheduler), game(things, scheduler),
          ui({scheduler, resources, settings, translator, things, game}),
          modules(resources, scheduler,
                  [&](const ModuleDescriptor& descriptor) {
                      // Options and client are held by reference beyond this constructor. The
                      // options are the client's own m_options, declared before m_parts and so
                      // destroyed after it. A name without a factory gives null.
                      const auto found = options.modules.find(descriptor.name);
                      return found != options.modules.end() ? found->second(client, descriptor) : nullptr;
                  }),
          script(modules, resources), wiring(scheduler)
    {}

    Application application;
    Resources resources;
    Settings settings;
    Translator translator;
    CredentialCipher cipher;
    Audio audio;
    Http http;
    Things things;
    Game game;
    Ui ui;
    ModuleLoader modules;
    Script script;
    // Last, so that it is destroyed before the parts its handlers use.
    Scope wiring;
};

QString Client::defaultWorkDirectory()
{
    // A program in /usr/bin finds /usr/share/velmo.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" + Application::compactName);
}

// The accessors go through m_parts, which is null until Parts is complete, so the wiring waits for
// the constructor's body.
Client::Client(Scheduler& scheduler, Options options)
    : m_scheduler(scheduler), m_options(std::move(options)),
      m_parts(std::make_unique<Parts>(*this, scheduler, m_options))
{
    Scope& wiring = m_parts->wiring;
    wiring.on(ui().closing, [this] {
        // True from the hook means stay open; its base answers false.
        if (!application().closeRequested())
            application().exit();
    });
    wiring.on(game().started, [this] { ui().miniWindows().setCharacter(game().characterName()); });
    wiring.on(game().ended, [this] {
        endInteractions();
        ui().miniWindows().setCharacter({});
    });
    wiring.on(modules().reloading, [this] {
        endInteractions();
        ui().clearCaches();
    });
}

void Client::endInteractions()
{
    ui().mouse().cancel();
    PopupMenu::closeAny(ui());
}

Client::~Client()
{
    // A client that was never started announces no exit.
    if (application().isRunning())
        application().exiting.raise();
    // Menus and drags end while the modules behind their actions are still loaded.
    endInteractions();
    modules().unloadModules();
    // Saved after unloading, so settings that modules change on their way out are written too.
    settings().save();
}

// This and the accessors below hand out changeable parts even from a const client, because const
// does not reach through the pointer.
Application& Client::application() const
{
    return m_parts->application;
}

Audio& Client::audio() const
{
    return m_parts->audio;
}

CredentialCipher& Client::cipher() const
{
    return m_parts->cipher;
}

Game& Client::game() const
{
    return m_parts->game;
}

Http& Client::http() const
{
    return m_parts->http;
}

ModuleLoader& Client::modules() const
{
    return m_parts->modules;
}

Resources& Client::resources() const
{
    return m_parts->resources;
}

Script& Client::script() const
{
    return m_parts->script;
}

Settings& Client::settings() const
{
    return m_parts->settings;
}

Things& Client::things() const
{
    return m_parts->things;
}

Translator& Client::translator() const
{
    return m_parts->translator;
}

Ui& Client::ui() const
{
    return m_parts->ui;
}

Subscription Client::provide(std::type_index type, void* provider)
{
    // Only the provision that is still in force is withdrawn, even when a later one named the same provider.
    const quint64 id = m_nextProvision++;
    // A later provider replaces the earlier. If A got id 0 and B then id 1, ending A finds id 1
    // and leaves B in force; ending B leaves none, and A does not return. The subscription uses
    // this client, so it must end before the client does.
    m_services[type] = {provider, id};
    return Subscription([this, type, id] {
        if (const auto found = m_services.find(type); found != m_services.end() && found->second.id == id)
            m_services.erase(found);
    });
}

// The address was taken as an Interface pointer and filed under that same type, which is what
// makes the template's cast back from void* valid.
void* Client::service(std::type_index type) const
{
    const auto found = m_services.find(type);
    return found != m_services.end() ? found->second.provider : nullptr;
}

} // namespace velmo
