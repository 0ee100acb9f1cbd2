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
    const HotkeyList& list() const { return m_working; }
    /// The same as records in the stored form, each with its `combo`.
    Q_INVOKABLE QVariantList getHotkeyList() const;
    /// Changes the working copy, adding the combination if it is new.
    void edit(const QString& combo, const HotkeySetting& setting);
    void remove(const QString& combo);
    /// `edit` and then `save`.
    void setHotkey(const QString& combo, const HotkeySetting& setting);
    Q_INVOKABLE void setHotkey(const QString& combo, const QVariantMap& record = {});
    /// An entry that exists is not changed. With `focus` it becomes the current one.
    Q_INVOKABLE void addKeyCombo(const QString& combo, const QVariantMap& record = {}, bool focus = false);
    /// What pressing the combination does.
    Q_INVOKABLE void doKeyCombo(const QString& combo);
    Q_INVOKABLE void runHotkey(const QString& combo) { doKeyCombo(combo); }

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();
    /// Asks for the combination of a new entry.
    Q_INVOKABLE void addHotkey() { m_window.addHotkey(); }
    /// These three act on the current entry.
    Q_INVOKABLE void removeHotkey() { m_window.removeHotkey(); }
    Q_INVOKABLE void startChooseItem() { m_window.startChooseItem(); }
    Q_INVOKABLE void clearObject() { m_window.clearObject(); }

    Q_INVOKABLE void load(bool forceDefaults = false);
    Q_INVOKABLE void unload();
    Q_INVOKABLE void save();
    /// Drops what is unsaved.
    Q_INVOKABLE void reload() { load(false); }
    /// Lists only the defaults, without saving.
    Q_INVOKABLE void reset() { load(true); }
    /// Whether each login host, and each character, has bindings of its own.
    Q_INVOKABLE void configure(bool perServer, bool perCharacter);
    /// What a character starts with; nothing brings back the sixteen empty function keys.
    Q_INVOKABLE void setDefaultComboKeys(const QVariantMap& records = {});

    /// After each load, unload, save and removal.
    Event<> onHotkeysChanged;

private:
    SettingKey storedKey() const;
    void clear();

    HotkeyList m_working;
    HotkeyList m_stored;
    HotkeyList m_defaults;
    std::map<QString, Subscription> m_bindings;
    std::optional<Millis> m_lastRun;
    bool m_perServer = true;
    bool m_perCharacter = true;
    HotkeysWindow m_window{*this};
};

} // namespace velmo::hotkeys
