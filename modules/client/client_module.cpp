/*
 * Ties the client's life cycle together: the application's start leads to the login window, music
 * plays while no game is on, and a key reloads all modules. `init` connects these through the
 * module's scope; the music fades out when a game starts and returns when it ends.
 */
#include "client/client_module.h"

#include "engine/core/application.h"
#include "engine/core/operations.h"
#include "engine/core/script.h"
#include "engine/ui/graphics.h"
#include "startup/startup.h"

VELMO_MODULE(client, velmo::client::ClientModule)

namespace velmo::client {
namespace {

constexpr auto MusicFade = 3s;

// A free function that needs only the client, because it runs after the modules have been
// replaced.
void finishReload(Client& client)
{
    client.script().runStartupScript();
    const QString message = client.translator()("All modules and scripts were reloaded.");
    // The message module may be absent; the log then carries the message alone.
    if (ModuleBase* messages = client.modules().find("game_textmessage"))
        callOperation(*messages, "displayGameMessage", {message});
    log::info("%s", message);
}

} // namespace

void ClientModule::init()
{
    client().native().traceStep("client: init");
    scope().on(client().application().started, [this] { startup(); });
    scope().on(client().application().exiting, [this] { exit(); });
    scope().on(game().started, [this] { client().audio().stop(MusicFade); });
    // A turn later, so that it wins over the area music, which stops the same channel at game end.
    scope().onGameEnd([this] { scope().defer([this] { playMusic(); }); });
    client().audio().preload(m_music);
    scope().key("Ctrl+Shift+R", [this] { reloadScripts(); });

    client().native().traceStep("client: uuid");
    module<startup::Startup>().bindMachineIdentifier();
    client().native().traceStep("client: init ok");
}

void ClientModule::startup()
{
    // Opening the sound device takes a while, and the login window should not wait for it.
    scope().after(100ms, [this] { playMusic(); });

    // Used directly, or as the action of the warning box, so that the login window waits until the
    // user has dismissed the warning.
    const auto showLogin = [this] { call("client_entergame", "firstShow"); };
    if (!ui().graphics().renderer.contains("gdi generic", Qt::CaseInsensitive))
        return showLogin();
    scope().errorBox(tr("Graphics card driver not detected"),
                     tr("No graphics card detected, everything will be drawn using the CPU,\nthus the performance will "
                        "be really bad.\nPlease update your graphics driver to have a better performance."),
                     showLogin);
}

// During a game this only remembers the track, since `playMusic` does nothing while online; it is
// heard once the game ends.
void ClientModule::setMusic(const QString& filename)
{
    m_music = filename;
    playMusic();
}

void ClientModule::playMusic()
{
    if (!game().isOnline() && client().audio().hasTrack(m_music))
        client().audio().enqueue(m_music, MusicFade);
}

void ClientModule::reloadScripts()
{
    // Captures the client rather than `this`, as the module that asked may be gone when the
    // callback runs.
    client().modules().reloadModules([&client = client()] { finishReload(client); });
}

void ClientModule::exit()
{
    log::info("Exiting application..");
}

} // namespace velmo::client
