#pragma once

#include "game_velmohotbar/bar_rules.h"
#include "gamelib/module.h"

namespace velmo::hotkeys {
class Hotkeys;
}

namespace velmo::velmohotbar {

/// The hotkeys as slots over the map. It keeps no bindings: every change goes through the hotkeys and comes back.
class Hotbar : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle() { setHidden(isShown()); }
    /// The player's choice, kept.
    Q_INVOKABLE void setHidden(bool hidden);
    Q_INVOKABLE void placeBar();

private:
    using Setting = hotkeys::HotkeySetting;

    hotkeys::Hotkeys& keys() const;
    /// Empty for a combination that is not in the list.
    Setting settingOf(const QString& combo) const;
    void onGameStart();
    void importOlderBar();
    void createBar();
    void storeOptions();
    bool isShown() const { return !m_options.hidden; }
    void showBar();
    /// Whether the bar fits between the team bar and the right column, where it stands by default.
    bool liesClear() const;

    void rebuild();
    void drawSlot(const Widget& slot, const QString& combo, const Setting& setting);
    void wireSlot(const Widget& slot, const QString& combo);
    bool dropOn(const QString& combo, const Drag& drag);
    /// Without a combination, only the bar's own entries.
    void openMenu(QPoint position, const QString& combo = {});
    void refreshCounts();
    qint64 countOf(int itemId) const;

    Widget m_bar;
    Widget m_button;
    BarOptions m_options;
    /// By item id; nothing until the server has sent some.
    std::optional<std::map<qint64, qint64>> m_serverCounts;
    Action m_scheduleCounts;
};

} // namespace velmo::velmohotbar
