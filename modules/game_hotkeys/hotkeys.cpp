/*
 * Keeps the hotkeys in three places: m_working is what the window edits, m_bindings holds a key
 * binding for each of its entries, and m_stored is what a key press runs. load fills them at game
 * start, edit and remove change the first two, save copies the working list to the settings and to
 * m_stored, and unload empties all three at game end. A press goes through doKeyCombo to perform.
 */
#include "game_hotkeys/hotkeys.h"

#include "client_options/options.h"
#include "client_topmenu/topmenu.h"
#include "game_hotkeys/hotkey_action.h"
#include "gamelib/gamelib.h"

VELMO_MODULE(game_hotkeys, velmo::hotkeys::Hotkeys)

namespace velmo::hotkeys {
namespace {

HotkeyList functionKeys()
{
    HotkeyList keys;
    for (int number = 1; number <= 12; ++number)
        keys[format("F%d", number)];
    for (int number = 1; number <= 4; ++number)
        keys[format("Shift+F%d", number)];
    return keys;
}

HotkeySetting settingOf(const QVariantMap& record)
{
    return HotkeySetting::read(QJsonObject::fromVariantMap(record));
}

} // namespace

void Hotkeys::init()
{
    m_window.init();
    module<topmenu::TopMenu>().addGameButton(scope(), {"hotkeysButton", tr("Hotkeys") + " (Ctrl+K)",
                                                       "/images/topbuttons/velmo/hotkeys", [this] { toggle(); }});
    scope().key("Ctrl+K", [this] { toggle(); });
    scope().onGameStart([this] { reload(); });
    scope().onGameEnd([this] {
        unload();
        hide();
    });
    scope().reopenAfterReload(m_window.feature(), "hotkeys_manager", [this] { show(); });
}

// With both flags on the path is host, then character; with both off every character shares one
// node. That is why configure must reload after changing a flag.
SettingKey Hotkeys::storedKey() const
{
    SettingKey key("game_hotkeys");
    if (m_perServer)
        key.path << lib().loginSession().host;
    if (m_perCharacter)
        key.path << game().characterName();
    return key;
}

void Hotkeys::clear()
{
    m_bindings.clear();
    m_working.clear();
    m_stored.clear();
    // Comes last, as it draws the window from the lists emptied above.
    m_window.select({});
}

void Hotkeys::unload()
{
    clear();
    onHotkeysChanged.raise();
}

void Hotkeys::load(bool forceDefaults)
{
    clear();
    const QJsonObject stored = forceDefaults ? QJsonObject() : settings().node(storedKey());
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        edit(entry.key(), HotkeySetting::read(entry.value().toObject()));
    // Taken before the defaults are added: a default combination is listed and bound, but
    // doKeyCombo ignores it until save.
    m_stored = m_working;
    if (m_working.empty()) {
        for (const auto& [combo, setting] : m_defaults.empty() ? functionKeys() : m_defaults)
            edit(combo, setting);
    }
    m_window.draw();
    onHotkeysChanged.raise();
}

void Hotkeys::save()
{
    // Offline the list is empty, and would wipe the last character's.
    if (!game().isOnline())
        return;
    QJsonObject stored;
    for (const auto& [combo, setting] : m_working)
        stored[combo] = setting.write();
    settings().set(storedKey(), stored);
    settings().save();
    m_stored = m_working;
    onHotkeysChanged.raise();
}

void Hotkeys::configure(bool perServer, bool perCharacter)
{
    m_perServer = perServer;
    m_perCharacter = perCharacter;
    reload();
}

void Hotkeys::edit(const QString& combo, const HotkeySetting& setting)
{
    // Only a new combination is bound. The callback holds just the combination and looks its
    // setting up on each press, so changing a setting needs no new binding.
    if (!combo.isEmpty() && m_working.insert_or_assign(combo, setting).second)
        m_bindings[combo] = ui().keys().bind(
            combo, [this, combo] { doKeyCombo(combo); }, {}, KeyPhase::Press);
}

// The settings and m_stored keep the entry until save, so cancel brings it back.
void Hotkeys::remove(const QString& combo)
{
    m_bindings.erase(combo);
    m_working.erase(combo);
    onHotkeysChanged.raise();
}

void Hotkeys::setHotkey(const QString& combo, const HotkeySetting& setting)
{
    if (combo.isEmpty())
        return;
    edit(combo, setting);
    m_window.draw();
    // Saves the whole working list, so unsaved edits made in the window go with it.
    save();
}

void Hotkeys::setHotkey(const QString& combo, const QVariantMap& record)
{
    setHotkey(combo, settingOf(record));
}

void Hotkeys::addKeyCombo(const QString& combo, const QVariantMap& record, bool focus)
{
    if (combo.isEmpty())
        return;
    if (!m_working.contains(combo))
        edit(combo, settingOf(record));
    focus ? m_window.select(combo) : m_window.draw();
}

QVariantList Hotkeys::getHotkeyList() const
{
    QVariantList records;
    for (const auto& [combo, setting] : m_working) {
        QVariantMap record = setting.write().toVariantMap();
        record["combo"] = combo;
        records << record;
    }
    return records;
}

void Hotkeys::setDefaultComboKeys(const QVariantMap& records)
{
    // The list on show does not change: load uses these when nothing is stored or the defaults are
    // forced.
    m_defaults.clear();
    for (const auto& [combo, record] : records.asKeyValueRange())
        m_defaults[combo] = settingOf(record.toMap());
}

void Hotkeys::doKeyCombo(const QString& combo)
{
    const Millis now = scheduler().now();
    const Millis delay(module<options::Options>().number("hotkeyDelay"));
    // One time serves for all combinations, and a press that comes too soon is dropped, not
    // queued. With a delay of 200 ms, after a run at 1000 a press at 1150 is ignored and does not
    // move m_lastRun, so one at 1200 runs. The test of m_stored also guards the `at` below, which
    // would throw.
    if (!game().isOnline() || !m_stored.contains(combo) || (m_lastRun && now - *m_lastRun < delay))
        return;
    m_lastRun = now;
    perform(*this, m_stored.at(combo));
}

void Hotkeys::show()
{
    if (game().isOnline())
        m_window.show();
}

void Hotkeys::ok()
{
    save();
    hide();
}

void Hotkeys::cancel()
{
    reload();
    hide();
}

} // namespace velmo::hotkeys
