/*
 * Draws the hotkey window and turns its controls into changes to the working list owned by
 * Hotkeys. Of the data it keeps only the current combination; list and form are drawn again from
 * Hotkeys::list(). An edit in the form goes through change, which alters a copy of the current
 * setting, hands it to Hotkeys::edit and redraws. init must come first, since it creates the
 * window that the rest relies on.
 */
#include "game_hotkeys/hotkeys_window.h"

#include "engine/ui/item_widget.h"
#include "game_hotkeys/hotkeys.h"
#include "game_interface/game_interface.h"

namespace velmo::hotkeys {
namespace {

/// In the order of `UseType`, from `OnSelf`.
constexpr std::array UseButtons{"useOnSelf", "useOnTarget", "useWith"};

struct Caption {
    QString text;
    Color color;
};

// The colour tells the kind of use; for a text, white means sent at once and grey only put in the
// chat field.
Caption captionOf(const Module& module, const QString& combo, const HotkeySetting& setting)
{
    if (!setting.itemId)
        return {combo + ": " + setting.value, Color::rgb(setting.autoSend ? 0xffffff : 0x888888)};
    switch (setting.useType) {
    case UseType::OnSummon:
        return {combo + ": (usar no meu Pokemon)", Color::rgb(0xc77dff)};
    case UseType::OnSelf:
        return {module.tr("%s: (use object on yourself)", combo), Color::rgb(0x00ff00)};
    case UseType::OnTarget:
        return {module.tr("%s: (use object on target)", combo), Color::rgb(0xff0000)};
    case UseType::WithCrosshair:
        return {module.tr("%s: (use object with crosshair)", combo), Color::rgb(0xf5b325)};
    case UseType::Plain:
        break;
    }
    return {module.tr("%s: (use object)", combo), Color::rgb(0x8888ff)};
}

} // namespace

void HotkeysWindow::init()
{
    m_window = m_hotkeys.scope().window("hotkeys_manager", [this](const Widget& window) { wire(window); });
}

void HotkeysWindow::wire(const Widget& window)
{
    const Action ok = [this] { m_hotkeys.ok(); };
    const Action cancel = [this] { m_hotkeys.cancel(); };
    window.onEnter(ok).onClose(cancel);
    window["okButton"].onClick(ok);
    window["cancelButton"].onClick(cancel);
    window["addHotkeyButton"].onClick([this] { addHotkey(); });
    window["removeHotkeyButton"].onClick([this] { removeHotkey(); });

    const Widget list = window["currentHotkeys"].onChoice([this](int row) { selectRow(row); });
    // A focused field keeps the arrow keys from its parents.
    for (const Widget& owner : {window, window["hotkeyText"]}) {
        for (const auto& [key, by] : {std::pair("Down", 1), std::pair("Up", -1)}) {
            const auto step = [this, list, by = by] {
                // selectRow ignores rows outside the list, so stepping stops at both ends. With
                // nothing current drawList sets -1, and Down goes to -1 + 1 = 0, the first row.
                selectRow(list.currentIndex() + by);
                return true;
            };
            m_hotkeys.scope().key(owner, key, step, KeyPhase::Press);
        }
    }
    wireForm(window);
}

void HotkeysWindow::wireForm(const Widget& window)
{
    window["hotkeyText"].onEdit([this](const QString& text) {
        change([&](HotkeySetting& setting) {
            setting.value = text;
            // Clearing the text also turns automatic sending off, and typing again does not turn
            // it back on.
            setting.autoSend &= !text.isEmpty();
        });
    });
    window["sendAutomatically"].onToggle(
        [this](bool on) { change([on](HotkeySetting& setting) { setting.autoSend = on; }); });
    window["selectObjectButton"].onClick([this] { startChooseItem(); });
    window["clearObjectButton"].onClick([this] { clearObject(); });
    for (const char* id : UseButtons)
        m_useTypes.add(window[id]);
    // The buttons were added from OnSelf on, so index 0 is UseType 1, OnSelf, and index 2 is 3,
    // WithCrosshair. Reordering either list breaks this.
    m_useTypes.onSelect(
        [this](int index) { change([index](HotkeySetting& setting) { setting.useType = UseType(index + 1); }); });
}

void HotkeysWindow::show()
{
    // Shown first, because draw does nothing while the window is hidden. Selecting the same entry
    // again then brings in what changed meanwhile.
    m_window.show();
    select(m_current);
}

void HotkeysWindow::hide()
{
    closeAssignDialog();
    m_window.hide();
}

const HotkeySetting* HotkeysWindow::current() const
{
    const HotkeyList& list = m_hotkeys.list();
    return list.contains(m_current) ? &list.at(m_current) : nullptr;
}

void HotkeysWindow::change(const std::function<void(HotkeySetting&)>& edit)
{
    if (!current())
        return;
    HotkeySetting setting = *current();
    edit(setting);
    m_hotkeys.edit(m_current, setting);
    draw();
}

void HotkeysWindow::selectRow(int row)
{
    const HotkeyList& list = m_hotkeys.list();
    if (row >= 0 && row < std::ssize(list))
        select(std::next(list.begin(), row)->first);
}

void HotkeysWindow::select(const QString& combo)
{
    m_current = combo;
    draw();
    // draw has set the list's index by now, and reveal relies on it.
    if (isVisible() && current()) {
        const Widget list = m_window["currentHotkeys"];
        list.call("reveal", {list.currentIndex()});
    }
}

void HotkeysWindow::draw()
{
    if (!isVisible())
        return;
    drawList();
    drawForm();
}

void HotkeysWindow::drawList()
{
    std::vector<Caption> captions;
    // Rows follow the map's order, which selectRow counts on when it turns a row back into a
    // combination.
    int currentRow = -1;
    for (const auto& [combo, setting] : m_hotkeys.list()) {
        if (combo == m_current)
            currentRow = int(captions.size());
        captions.push_back(captionOf(m_hotkeys, combo, setting));
    }
    const auto bind = [](const Widget& row, const Caption& caption) {
        row.setText(caption.text).setColor(caption.color);
    };
    m_window["currentHotkeys"].setRows(std::move(captions), bind).setCurrentIndex(currentRow);
}

void HotkeysWindow::drawForm()
{
    // Without a current entry an empty setting is used, isText is false and the controls below are
    // disabled.
    const HotkeySetting setting = current() ? *current() : HotkeySetting();
    const ItemPtr item = setting.makeItem(m_hotkeys.client().things());
    const bool isText = current() && !item;
    const QString text = isText ? setting.value : QString();

    m_window["removeHotkeyButton"].setEnabled(current());
    m_window["hotKeyTextLabel"].setEnabled(isText);
    const Widget field = m_window["hotkeyText"].setEnabled(isText);
    // Typing leads back here through change, when the field already holds this text; writing only
    // on a difference leaves the player's typing alone.
    if (field.text() != text)
        field.setText(text);
    if (isText && m_window.widget().hasFocus())
        field.focus();
    m_window["sendAutomatically"].setEnabled(!text.isEmpty()).setChecked(isText && setting.autoSend);

    m_window["selectObjectButton"].setEnabled(isText);
    m_window["clearObjectButton"].setEnabled(bool(item));
    ItemWidget(m_window["itemPreview"]).setItem(item);
    const bool aims = item && item->has(ThingAttr::MultiUse);
    for (const char* id : UseButtons)
        m_window[id].setEnabled(aims);
    // OnSelf, 1, selects button 0 and WithCrosshair, 3, button 2; Plain gives -1, no button, and
    // OnSummon has none either.
    m_useTypes.select(aims && setting.useType != UseType::OnSummon ? int(setting.useType) - 1 : -1);
}

void HotkeysWindow::removeHotkey()
{
    m_hotkeys.remove(m_current);
    // Hotkeys::remove does not draw, so this both drops the current entry and refreshes the
    // window.
    select({});
}

void HotkeysWindow::clearObject()
{
    // The entry stays in the list as an empty text.
    change([](HotkeySetting& setting) { setting = {}; });
}

void HotkeysWindow::addHotkey()
{
    // Closing an earlier dialog first leaves one dialog and one capture at a time.
    closeAssignDialog();
    m_assignDialog = m_hotkeys.scope().create("HotkeyAssignWindow", m_hotkeys.ui().root());
    // Runs once with an empty combination, which shows "-" and disables the button, and again for
    // each one captured. The capture holds its own copy, as it outlives this call.
    const auto offer = [this](const QString& combo) {
        m_assignDialog["comboPreview"].setText(
            m_hotkeys.tr("Current hotkey to add: %s", combo.isEmpty() ? "-" : combo));
        m_assignDialog["addButton"].setEnabled(!combo.isEmpty()).onClick([this, combo] {
            closeAssignDialog();
            m_window.show();
            m_hotkeys.addKeyCombo(combo, {}, true);
        });
    };
    offer({});
    m_capture = m_hotkeys.ui().keys().capture.wrap([offer](const auto&, const KeyCombo& combo) {
        offer(combo.text());
        return true;
    });
    m_assignDialog["cancelButton"].onClick([this] { closeAssignDialog(); });
    m_assignDialog.onClose([this] { closeAssignDialog(); }).present();
}

void HotkeysWindow::closeAssignDialog()
{
    m_capture.cancel();
    m_assignDialog.destroy();
}

void HotkeysWindow::startChooseItem()
{
    const auto choose = [this](const MouseEvent& event) {
        // Another button, or a click on something that is no item, keeps the setting; the window
        // comes back either way. A picked item replaces the whole setting, text included.
        if (const ItemPtr item = event.button == Qt::LeftButton ? itemAt(event) : nullptr)
            change([&](HotkeySetting& setting) { setting = HotkeySetting::forItem(*item); });
        show();
    };
    // If the picker does not start, the window stays on show, as nothing may call choose to bring
    // it back.
    if (m_hotkeys.module<interface::GameInterface>().picker().startChooseItem(choose))
        hide();
}

ItemPtr HotkeysWindow::itemAt(const MouseEvent& event) const
{
    // A widget that shows items is judged first, and a virtual one yields nothing; only a click
    // elsewhere asks the interface what lies there.
    if (const ItemWidget slot(event.target); ItemWidget::isItemWidget(slot))
        return slot.isVirtual() ? nullptr : slot.shownItem();
    const ThingPtr thing = m_hotkeys.module<interface::GameInterface>().toolTargetAt(event);
    return thing ? thing->asItem() : nullptr;
}

} // namespace velmo::hotkeys
