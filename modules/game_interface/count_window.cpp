/*
 * Moves part of a stack, either at once when a modifier key is held or after asking for the amount
 * in a window. The scroll bar, the number field and the step keys all set the scroll bar's value,
 * which sets the count on the item box. The confirm action reads that box and not the field. Only
 * one question can be open at a time.
 */
#include "game_interface/count_window.h"

#include "engine/ui/item_widget.h"
#include "gamelib/module.h"

namespace velmo::interface {

void CountWindow::moveStackableItem(const ItemPtr& item, Position to)
{
    if (m_window)
        return;
    const Qt::KeyboardModifiers held = m_module.isPhone() ? Qt::NoModifier : m_module.ui().keys().modifiers();
    // Ctrl is tested before Shift, so with both held the whole stack goes.
    if (held.testFlag(Qt::ControlModifier))
        m_module.game().move(item, to, item->count());
    else if (held.testFlag(Qt::ShiftModifier))
        m_module.game().move(item, to, 1);
    else
        open(item, to);
}

void CountWindow::open(const ItemPtr& item, Position to)
{
    const int whole = item->count();
    m_window = m_module.scope().create("countwindow", m_module.ui().root());
    m_firstEdit = true;
    const ItemWidget box = ItemWidget(m_window["item"]).setItemId(item->id(), whole);
    const Widget bar = m_window["countScrollBar"].setRange(1, whole).setValue(whole);
    const Widget field = m_window["spinBox"].setRange(0, whole);

    bar.onChange("value", [box, bar] { box.setItemCount(bar.value()); });
    bar.onSignal("moved", [this, bar] { choose(bar.value()); });
    field.onEdit([this, bar, whole](const QString& text) {
        m_firstEdit = false;
        m_window.set("firstEdit", false);
        // Text that is no number counts as 0, and the clamp comes before the cast to int. With a
        // stack of 40, "250" gives 40, while "0" or an empty field gives 1.
        bar.setValue(int(std::clamp<qint64>(parseNumber(text).value_or(0), 1, whole)));
    });
    bindStepKeys(whole);

    const Action confirm = [this, item, to, box] {
        m_module.game().move(item, to, box.itemCount());
        close();
    };
    m_window["buttonOk"].onClick(confirm);
    m_window["buttonCancel"].onClick([this] { close(); });
    m_window.onEnter(confirm).onClose([this] { close(); }).setFocusProxy(field).present();
}

void CountWindow::bindStepKeys(int whole)
{
    static constexpr std::pair<const char*, int> Steps[]{{"Up", 1},    {"Right", 1},   {"Down", -1},
                                                         {"Left", -1}, {"PageUp", 10}, {"PageDown", -10}};
    const Widget field = m_window["spinBox"];
    m_keys.clear();
    for (const auto& [key, by] : Steps) {
        const auto step = [this, field, whole, by = by] {
            // The first step starts from the whole stack, not from the 0 in the field: with 40,
            // Down gives 39 and PageDown 30.
            choose(std::clamp((m_firstEdit ? whole : field.value()) + by, 1, whole));
            return true;
        };
        m_keys.push_back(m_module.ui().keys().bind(key, step, field, KeyPhase::Press));
    }
}

void CountWindow::choose(int count)
{
    m_firstEdit = false;
    m_window.set("firstEdit", false);
    m_window["countScrollBar"].setValue(count);
    m_window["spinBox"].setValue(count);
}

} // namespace velmo::interface
