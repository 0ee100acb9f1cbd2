#pragma once

#include "engine/ui/radio_group.h"
#include "game_hotkeys/hotkey_setting.h"
#include "gamelib/feature_window.h"

namespace velmo::hotkeys {

class Hotkeys;

/// The list of hotkeys with the form that edits the current one. Drawing never changes an entry.
class HotkeysWindow {
public:
    explicit HotkeysWindow(Hotkeys& hotkeys) : m_hotkeys(hotkeys) {}

    void init();
    void show();
    void hide();
    bool isVisible() const { return m_window.isVisible(); }
    const FeatureWindow& feature() const { return m_window; }

    /// Makes an entry the current one; an empty combination is none.
    void select(const QString& combo);
    void draw();

    void addHotkey();
    void removeHotkey();
    void startChooseItem();
    void clearObject();

private:
    void wire(const Widget& window);
    void wireForm(const Widget& window);
    void drawList();
    void drawForm();
    void selectRow(int row);
    /// Null while there is no current entry.
    const HotkeySetting* current() const;
    void change(const std::function<void(HotkeySetting&)>& edit);

    void closeAssignDialog();
    ItemPtr itemAt(const MouseEvent& event) const;

    Hotkeys& m_hotkeys;
    FeatureWindow m_window;
    RadioGroup m_useTypes;
    QString m_current;
    Widget m_assignDialog;
    Subscription m_capture;
};

} // namespace velmo::hotkeys
