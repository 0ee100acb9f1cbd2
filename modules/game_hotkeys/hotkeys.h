#pragma once

#include "game_hotkeys/hotkey_setting.h"
#include "game_hotkeys/hotkeys_window.h"
#include "gamelib/module.h"

namespace velmo::hotkeys {

/// Owns the player's key bindings. The window edits a working copy; keys act on what was last saved.
class Hotkeys : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// The working copy.
    const HotkeyList& getHotkeyList() const { return m_working; }
    /// Changes the working copy, adding the combination if it is new.
    void edit(const QString& combo, const HotkeySetting& setting);
    void remove(const QString& combo);
    /// `edit` and then `save`.
    void setHotkey(const QString& combo, const HotkeySetting& setting);
    /// What pressing the combination does.
    Q_INVOKABLE void runHotkey(const QString& combo);

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();

    Q_INVOKABLE void save();
    /// Drops what is unsaved.
    Q_INVOKABLE void reload() { load(false); }
    /// Lists only the defaults, without saving.
    Q_INVOKABLE void reset() { load(true); }
    /// Whether each login host, and each character, has bindings of its own.
    Q_INVOKABLE void configure(bool perServer, bool perCharacter);
    /// What a character starts with; nothing brings back the sixteen empty function keys.
    void setDefaultComboKeys(std::optional<HotkeyList> defaults) { m_defaults = std::move(defaults); }

    /// After each load, unload, save and removal.
    Event<> onHotkeysChanged;

private:
    SettingKey storedKey() const;
    void load(bool forceDefaults);
    void unload();

    HotkeyList m_working;
    HotkeyList m_stored;
    std::optional<HotkeyList> m_defaults;
    std::map<QString, Subscription> m_bindings;
    std::optional<Millis> m_lastRun;
    bool m_perServer = true;
    bool m_perCharacter = true;
    HotkeysWindow m_window{*this};
};

} // namespace velmo::hotkeys
