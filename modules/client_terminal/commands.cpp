/*
 * Implements the terminal's built-in commands as a table from name to function, which `run` looks
 * up and calls with the remaining words. Most print lines to the terminal or switch something in
 * the client. The live reload commands instead leave a timer behind that compares file times and
 * reacts to a newer file. That timer can outlive the terminal, so its callbacks hold the game
 * library, loader or interface and reach modules by name.
 */
#include "client_terminal/commands.h"

#include "client_terminal/terminal.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/ui/graphics.h"
#include "engine/world/features.h"
#include "gamelib/game_screen.h"
#include "gamelib/gamelib.h"

namespace velmo::terminal {
namespace {

/// Looks at the files every second, and calls `changed` for the first that is newer. It runs until the client
/// ends, so it belongs to the game library and not to the terminal. False when there is no such file.
bool watchFiles(GameLib& lib, const QStringList& paths, Action changed)
{
    // Paths without a valid time are left out. The set is fixed here: a file created later is not
    // watched until the command is run again.
    std::map<QString, QDateTime> times;
    for (const QString& path : paths) {
        if (const QDateTime time = lib.resources().modified(path); time.isValid())
            times[path] = time;
    }
    if (times.empty())
        return false;
    // The lambda is `mutable` because it keeps the times between ticks and updates them.
    lib.scope().every(1s, [&lib, times, changed = std::move(changed)]() mutable {
        for (auto& [path, time] : times) {
            if (const QDateTime now = lib.resources().modified(path); now > time) {
                // The new time is recorded before the callback, so one save triggers one call. The
                // return ends the tick at the first newer file; others wait for the next. Three
                // files saved together cause three calls, a second apart.
                time = now;
                return changed();
            }
        }
    });
    return true;
}

void announce(const GameLib& lib, const QString& text)
{
    // Goes through the module's name and not a `Terminal` reference, which could dangle after the
    // terminal itself has been reloaded.
    lib.call("client_terminal", "addLine", {text, "green"});
    lib.call("client_terminal", "flushLines");
}

} // namespace

// Each entry takes the words after the command's name. `words.value(0)` gives an empty text when
// there are none, which `watchModule` reports as a missing name, while "ls" falls back to "/".
Commands::Commands(Terminal& terminal)
    : m_terminal(terminal), m_commands{
                                {"draw_debug_boxes", [this](const QStringList&) { toggleDebugBoxes(); }},
                                {"hide_map", [this](const QStringList&) { setMapVisible(false); }},
                                {"show_map", [this](const QStringList&) { setMapVisible(true); }},
                                {"live_textures_reload", [this](const QStringList&) { watchTextures(); }},
                                {"live_module_reload",
                                 [this](const QStringList& words) { watchModule(words.value(0)); }},
                                {"live_sprites_reload", [this](const QStringList&) { watchSprites(); }},
                                {"ping", [this](const QStringList&) { togglePing(); }},
                                {"clear", [this](const QStringList&) { m_terminal.clear(); }},
                                {"ls", [this](const QStringList& words) { list(words.value(0, "/")); }},
                                {"about_version", [this](const QStringList&) { aboutVersion(); }},
                                {"about_graphics", [this](const QStringList&) { aboutGraphics(); }},
                                {"about_modules", [this](const QStringList&) { aboutModules(); }},
                            }
{}

QStringList Commands::names() const
{
    const auto keys = std::views::keys(m_commands);
    return {keys.begin(), keys.end()};
}

void Commands::run(const QString& name, const QStringList& words) const
{
    // An unknown name does nothing, and the check keeps `at` from failing.
    if (m_commands.contains(name))
        m_commands.at(name)(words);
}

void Commands::toggleDebugBoxes()
{
    // The widget itself is the state: if it exists the boxes are on, so no separate flag can fall
    // out of step.
    if (m_debugBoxes)
        m_debugBoxes.destroy();
    else
        m_debugBoxes =
            m_terminal.scope().create("DebugBoxes", m_terminal.ui().overlay()).set("target", m_terminal.ui().root());
}

void Commands::setMapVisible(bool visible) const
{
    if (const auto* screen = m_terminal.service<GameScreen>())
        screen->getMapPanel().setVisible(visible);
}

void Commands::watchTextures() const
{
    const QStringList files = m_terminal.resources().listFiles("/data") + m_terminal.resources().listFiles("/modules");
    // The callback captures the interface and not `this`, since the watcher may run on after this
    // object is gone. Any changed picture clears all the caches.
    watchFiles(m_terminal.lib(), files.filter(".png"), [&ui = m_terminal.ui()] { ui.clearCaches(); });
}

void Commands::watchModule(const QString& name) const
{
    ModuleLoader& loader = m_terminal.client().modules();
    // This is null for an unknown name and must not be used before the checks below. They go from
    // the plainest mistake to the most specific, and each ends the command with its own message.
    const ModuleDescriptor* descriptor = loader.descriptor(name);
    if (name.isEmpty())
        return m_terminal.addLine("ERROR: missing module name", "red");
    if (!descriptor)
        return m_terminal.addLine("ERROR: unable to find module " + name, "red");
    if (!descriptor->reloadable)
        return m_terminal.addLine("ERROR: that module is not reloadable", "red");
    if (loader.isNeeded(name))
        return m_terminal.addLine("ERROR: some other modules requires this module, cannot reload now", "red");

    GameLib& lib = m_terminal.lib();
    // `name` is copied and `this` is left out: the watched module may be the terminal, and a
    // reload then replaces the object that started the watch.
    const bool watching = watchFiles(lib, lib.resources().listFiles(descriptor->folder), [&lib, &loader, name] {
        announce(lib, "Reloading " + name);
        // The callback runs for the reloaded module. When that is the terminal, it is shown again,
        // so the player does not lose the console in the middle of work.
        loader.reloadModule(name, [&lib, name] {
            if (name == u"client_terminal")
                lib.call(name, "show");
        });
    });
    if (!watching)
        m_terminal.addLine("ERROR: unable to find any file for module", "red");
}

void Commands::watchSprites() const
{
    // As in `watchModule`, the callback works through the library alone. The result is used just
    // to report that there was no file to watch.
    GameLib& lib = m_terminal.lib();
    const bool watching = watchFiles(lib, lib.resources().listFiles("/things"), [&lib] {
        announce(lib, "Reloading sprites...");
        lib.call("game_things", "load");
    });
    if (!watching)
        m_terminal.addLine("ERROR: unable to find things file for module", "red");
}

void Commands::togglePing()
{
    Game& game = m_terminal.game();
    // The command is a switch: a running ping is stopped before the checks, so it can be stopped
    // even after the game has gone offline.
    if (m_ping.active()) {
        m_ping.cancel();
        return m_terminal.addLine("Ping stopped.");
    }
    // Either of the two features is enough.
    if (!game.features().has(GameClientPing) && !game.features().has(GameExtendedClientPing))
        return m_terminal.addLine("this server does not support ping", "red");
    if (!game.isOnline())
        return m_terminal.addLine("ping command is only allowed when online", "red");

    m_terminal.addLine("Starting ping...");
    game.setPingInterval(0ms);
    // The subscription has to outlive this method and be cancelled by the cleanup below, so the
    // two share it through a pointer. An answer of 299 ms is green, 300 yellow and 600 red.
    const auto answers = std::make_shared<Subscription>(game.pingAnswered.subscribe([this, &game](int ping) {
        m_terminal.addLine(format("%s => %d ms", game.worldName(), ping), ping < 300   ? "green"
                                                                          : ping < 600 ? "yellow"
                                                                                       : "red");
    }));
    // Registering the cleanup with the terminal's scope keeps the listener, which uses `this`,
    // from outliving the module. It also sets the interval to one second again.
    m_ping = m_terminal.scope().onExit([&game, answers] {
        answers->cancel();
        game.setPingInterval(1s);
    });
}

void Commands::list(const QString& path) const
{
    const Resources& resources = m_terminal.resources();
    // Folders are listed in blue, files in white.
    for (const QString& name : resources.list(path))
        m_terminal.addLine(path + name, resources.isDirectory(path + u'/' + name) ? "blue" : "white");
}

void Commands::aboutVersion() const
{
    m_terminal.addLine(format("%s %s\nRev  %s (%s)\nBuilt on %s\n", Application::name, Application::version(),
                              Application::buildRevision(), Application::buildCommit(), Application::buildDate()));
}

void Commands::aboutGraphics() const
{
    const Graphics& graphics = m_terminal.ui().graphics();
    m_terminal.addLine("Vendor " + graphics.vendor);
    m_terminal.addLine("Renderer " + graphics.renderer);
    m_terminal.addLine("Version " + graphics.version);
}

void Commands::aboutModules() const
{
    const ModuleLoader& loader = m_terminal.client().modules();
    for (const ModuleDescriptor& module : loader.descriptors()) {
        // The loader has descriptors for modules that are not loaded as well; for those `find`
        // gives null.
        const bool loaded = loader.find(module.name) != nullptr;
        m_terminal.addLine(module.name + (loaded ? " => loaded" : " => not loaded"), loaded ? "green" : "red");
    }
}

} // namespace velmo::terminal
