/*
 * Loads each option from the settings, applies it to the window, graphics, audio and map, and
 * keeps the option window in step. A change from a check box, slider, key or other module goes
 * through `setOption`, which stores the value, applies it, redraws the controls and then raises
 * `changed`. Startup has two stages: `init` fills the values and builds the top-bar buttons, and
 * `setup` applies them a turn later. The window is wired through a callback, so the drawing code
 * has to cope with its absence.
 */
#include "client_options/options.h"

#include "client_options/option_table.h"
#include "client_topmenu/topmenu.h"
#include "engine/ui/graphics.h"
#include "engine/ui/map_widget.h"
#include "gamelib/game_screen.h"

#include <QWindow>

VELMO_MODULE(client_options, velmo::options::Options)

namespace velmo::options {

void Options::init()
{
    for (const Option& option : optionTable()) {
        settings().setDefault(option.key, option.fallback);
        const QJsonValue stored = settings().value(option.key);
        // A stored value counts only if its JSON type matches the default's. If "showFps" was
        // saved as the number 1, it falls back to false.
        m_values[option.key] = (stored.type() == option.fallback.type() ? stored : option.fallback).toVariant();
    }
    // The window takes it when it is first shown.
    apply("vsync");

    m_window = scope().clientWindow("options", [this](const Widget& window) { wireWindow(window); });
    scope().key("Ctrl+Shift+F", [this] { toggleOption("fullscreen"); });
    scope().key("Ctrl+N", [this] { toggleDisplays(); });

    auto& bar = module<topmenu::TopMenu>();
    bar.addLeftButton(scope(), {"optionsButton", tr("Options"), "/images/topbuttons/options", [this] { toggle(); }});
    m_audioButton = bar.addLeftButton(
        scope(), {"audioButton", tr("Audio"), "/images/topbuttons/audio", [this] { toggleOption("enableAudio"); }});
    // `setup` applies "enableAudio", which changes the audio button, so the button has to exist by
    // then.
    scope().defer([this] { setup(); });
    scope().reopenAfterReload(m_window, "options", [this] { show(); });
}

void Options::setup()
{
    for (const Option& option : optionTable()) {
        // In a game the view mode has set the left panel; switching it off now would empty it at every reload.
        if (!game().isOnline() || QString(option.key) != u"showLeftPanel")
            setOption(option.key, getOption(option.key), true);
    }
}

// `force` is for `setup`: `init` has already put the same values into `m_values`, so without it
// the comparison would skip them all and nothing would be applied.
void Options::setOption(const QString& key, const QVariant& value, bool force)
{
    if (!force && getOption(key) == value)
        return;
    // The value must be stored before the calls below, because they read it back through `isOn`
    // and `number` and receive no more than the key. Listeners come last and find everything up to
    // date.
    m_values[key] = value;
    settings().set(key, QJsonValue::fromVariant(value));
    apply(key);
    applyToScreen(key);
    drawControls();
    changed.raise(key);
}

void Options::toggleDisplays()
{
    const bool names = isOn("displayNames");
    const bool health = isOn("displayHealth");
    // The cycle has four steps: names and bars, bars alone, nothing, names alone, and round again.
    // With all three on, the condition holds and the names go off. Next, names are off and health
    // is on, so the bars go off. Then health is off, so the names return, and after that the bars.
    if (names ? health && isOn("displayMana") : !health) {
        setOption("displayNames", !names);
    } else {
        // `health` was read before the first call, so both bars get the same new state even if
        // health and mana differed.
        setOption("displayHealth", !health);
        setOption("displayMana", !health);
    }
}

void Options::apply(const QString& key)
{
    const bool on = isOn(key);
    QWindow& window = ui().window();
    if (key == u"vsync") {
        QSurfaceFormat format = window.requestedFormat();
        format.setSwapInterval(on ? 1 : 0);
        window.setFormat(format);
    } else if (key == u"fullscreen") {
        // The exclusive or flips the full-screen bit alone and keeps others, such as maximized. It
        // would undo a state that is already right, hence the test before it.
        if (window.windowStates().testFlag(Qt::WindowFullScreen) != on)
            window.setWindowStates(window.windowStates() ^ Qt::WindowFullScreen);
    } else if (key == u"showFps") {
        module<topmenu::TopMenu>().setFpsVisible(on);
    } else if (key == u"showPing") {
        module<topmenu::TopMenu>().setPingVisible(on);
    } else if (key == u"backgroundFrameRate") {
        // The graphics take 0 as "no limit". With the table's 201, a setting of 200 is passed on
        // as 200, while 201 becomes 0.
        ui().graphics().setFrameRateLimit(findOption(key)->isUnlimited(number(key)) ? 0 : number(key));
    } else if (key == u"painterEngine") {
        ui().graphics().selectPainterEngine(number(key));
    } else if (key == u"enableAudio") {
        client().audio().setAudioEnabled(on);
        m_audioButton.setImage(on ? "/images/topbuttons/audio" : "/images/topbuttons/audio_mute")
            .setOpacity(on ? 1 : 0.45);
    } else if (key == u"enableMusicSound") {
        client().audio().setMusicEnabled(on);
    } else if (key == u"musicSoundVolume") {
        // The option is a percentage: 25 gives a gain of 0.25.
        client().audio().setGain(number(key) / 100.0);
    }
}

void Options::applyToScreen(const QString& key)
{
    // Without a game screen there is nothing to update yet; the value stays in `m_values`.
    const auto* screen = service<GameScreen>();
    if (!screen)
        return;
    if (key == u"showLeftPanel")
        screen->getLeftPanel().setOn(isOn(key));
    else if (key == u"dontStretchShrink")
        scope().defer([this] { call("game_interface", "updateStretchShrink"); });

    // The map flags are all set again whichever key changed, since the light flag depends on two
    // options. At an ambient light of 100 the lights are not drawn, even when they are enabled.
    const MapWidget map(screen->getMapPanel());
    map.setDrawLights(isOn("enableLights") && number("ambientLight") < 100);
    map.setMinimumAmbientLight(ratio(number("ambientLight"), 100));
    map.setDrawNames(isOn("displayNames"));
    map.setDrawHealthBars(isOn("displayHealth"));
    map.setDrawManaBar(isOn("displayMana"));
    map.setDrawTexts(isOn("displayText"));
}

void Options::wireWindow(const Widget& window)
{
    // "Game" gives the layout "game", the icon "/images/optionstab/game" and the tab id "gameTab".
    // The pages have to be added before the loop below looks for the controls in the window.
    for (const char* name : {"Game", "Console", "Graphics", "Audio"}) {
        const QString layout = QString(name).toLower();
        addTab(tr(name), window["optionsTabContent"].add(layout), "/images/optionstab/" + layout).setId(layout + "Tab");
    }
    for (const Option& option : optionTable()) {
        const Widget control = window.find(option.key);
        // The handlers copy the key. A check box passes its new state along, while a slider's
        // signal carries none, so its value is read from the control.
        if (option.fallback.isBool())
            control.onToggle([this, key = option.key](bool on) { setOption(key, on); });
        else
            control.onSignal("moved", [this, key = option.key, control] { setOption(key, control.value()); });
    }
    window["okButton"].onClick([this] { hide(); });
    window.onEnter([this] { hide(); });
    wirePainterEngines();
    drawControls();
}

void Options::wirePainterEngines()
{
    const Graphics& graphics = ui().graphics();
    RadioGroup engines;
    for (const int engine : {1, 2})
        engines.add(m_window[format("opengl%d", engine)].setEnabled(graphics.isPainterEngineAvailable(engine)));
    // Engines count from 1 and the group's indices from 0: engine 2 is index 1. Selecting before
    // `onSelect` is attached shows the current engine without storing it as a choice.
    engines.select(graphics.painterEngine() - 1);
    engines.onSelect([this](int index) { setOption("painterEngine", index + 1); });

    for (const char* id : {"foregroundFrameRate", "foregroundFrameRateLabel"})
        m_window[id].setEnabled(graphics.canCacheBackbuffer());
}

void Options::drawControls()
{
    // Options also change while the window does not exist, as in `setup`. `wireWindow` calls this
    // method at its end, so a new window starts with the current values.
    if (!m_window.exists())
        return;
    for (const Option& option : optionTable()) {
        const int value = number(option.key);
        if (option.fallback.isBool()) {
            m_window[option.key].setChecked(isOn(option.key));
        } else if (option.label) {
            // An option with neither a boolean default nor a label, such as "painterEngine", is
            // passed over here. For the foreground limit, 60 is written as 60 and 61 as "max".
            m_window[option.key].setValue(value);
            m_window[option.key + "Label"].setText(option.isUnlimited(value) ? tr(option.label, "max")
                                                                             : tr(option.label, value));
        }
    }
    for (const char* id : {"ambientLight", "ambientLightLabel"})
        m_window[id].setEnabled(isOn("enableLights"));
}

Widget Options::addTab(const QString& name, const Widget& panel, const QString& icon)
{
    // The panel is moved under the content area first, whoever its parent was, and then tied to
    // its tab.
    return m_tabs.addTab(m_window["optionsTabBar"], name, panel.setParent(m_window["optionsTabContent"]), icon);
}

Widget Options::addButton(const QString& name, Action action, const QString& icon)
{
    // It looks like a tab but has no page; a click runs the action.
    return m_window["optionsTabBar"].add("Tab").setText(name).setImage(icon).onClick(std::move(action));
}

} // namespace velmo::options
