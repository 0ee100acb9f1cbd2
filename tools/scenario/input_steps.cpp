/*
 * Steps that act as the user does, with mouse, wheel, keys, fingers and text. Most of them name a
 * widget by its path: the finder looks it up, and `Hands` sends the events to a point on it. Text
 * takes another way and goes directly to the editor that has the focus. In the steps that take a
 * button or modifiers, these come after the step's other arguments.
 */
#include "engine/ui/focus.h"
#include "tools/scenario/finder.h"
#include "tools/scenario/hands.h"
#include "tools/scenario/steps.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickItem>

namespace velmo::scenario {
namespace {

// Going through `reach` scrolls the widget into view and fails the step if something covers it.
QPoint pointOn(Stage& stage, const Step& step, size_t index = 0)
{
    return reach(stage.ui(), visible(stage.ui(), step.text(index)));
}

// Sends the events in the given order. "key-down" sends no release, so the combination stays down
// for the client until a "key-up" names it.
void pressKey(Stage& stage, const Step& step, std::initializer_list<QEvent::Type> events)
{
    const auto combo = KeyCombo::parse(step.text(0));
    if (!combo)
        fail("unknown key");
    for (const QEvent::Type type : events)
        Hands(stage).key(type, *combo);
}

void replaceText(Stage& stage, const Widget& field, const QString& text)
{
    // The named field may be a frame around the real editor, so the text goes to the widget with
    // the focus, provided that it lies in the field. A `cursorPosition` is what tells an editor
    // from other widgets.
    const Widget editor = stage.ui().focus().current();
    if (!field.contains(editor) || !editor.has("cursorPosition") || editor.get("readOnly").toBool())
        fail("it takes no text");
    // With everything selected, the new text replaces the old. An empty text is entered as a
    // Backspace, which erases the selection; any other arrives in one piece, as from an input
    // method, without a key event for each character.
    editor.call("selectAll");
    if (text.isEmpty()) {
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, {});
        QCoreApplication::sendEvent(editor.item(), &erase);
    } else {
        QInputMethodEvent edit;
        edit.setCommitString(text);
        QCoreApplication::sendEvent(editor.item(), &edit);
    }
}

void drag(Stage& stage, const Step& step)
{
    // Reaching the start may scroll, which can move the target too, so the target's middle is read
    // afterwards. The target only has to be visible and may be covered, for example by what is
    // being dragged.
    const QPoint from = pointOn(stage, step);
    Hands(stage).drag(from, visible(stage.ui(), step.text(1)).rect().center(), Grip::read(step, 2));
}

void dragBy(Stage& stage, const Step& step)
{
    // The distance is in pixels and may be negative: from (50, 50), the arguments -20 and 10 end
    // at (30, 60).
    const QPoint from = pointOn(stage, step);
    Hands(stage).drag(from, from + QPoint(step.integer(1), step.integer(2)), Grip::read(step, 3));
}

/// A second finger, which stays down while the other steps tap. It counts from the middle of a widget.
// The right button goes down first and comes up last, so the left one is released while the right is held.
void chord(Stage& stage, const Step& step)
{
    const QPoint point = pointOn(stage, step);
    Hands hands(stage);
    // The last argument names the buttons still down after each event: right, both, right, none.
    // `mouse` is called directly, so these stay mouse events on a phone too.
    hands.mouse(QEvent::MouseButtonPress, point, {Qt::RightButton}, Qt::RightButton);
    hands.mouse(QEvent::MouseButtonPress, point, {Qt::LeftButton}, Qt::LeftButton | Qt::RightButton);
    hands.mouse(QEvent::MouseButtonRelease, point, {Qt::LeftButton}, Qt::RightButton);
    hands.mouse(QEvent::MouseButtonRelease, point, {Qt::RightButton}, Qt::NoButton);
}

void touchWithThumb(Stage& stage, const Step& step, QEvent::Type type)
{
    // `Hands` taps with finger 0, so the thumb needs another number to stay down during a tap.
    constexpr int Thumb = 1;
    // The offset takes both numbers or none. With a middle of (50, 50), the arguments 30 and 0
    // touch (80, 50). Nothing is scrolled, and the point may lie outside the widget, so a thumb
    // can be moved beyond its edge.
    const QPoint offset = step.has(1) ? QPoint(step.integer(1), step.integer(2)) : QPoint();
    Hands(stage).touch(type, Thumb, visible(stage.ui(), step.text(0)).rect().center() + offset);
}

const StepGroup steps{
    {"key",
     [](Stage& stage, const Step& step) {
         pressKey(stage, step, {QEvent::KeyPress, QEvent::KeyRelease});
     }},
    {"key-down", [](Stage& stage, const Step& step) { pressKey(stage, step, {QEvent::KeyPress}); }},
    {"key-up", [](Stage& stage, const Step& step) { pressKey(stage, step, {QEvent::KeyRelease}); }},
    {"type",
     [](Stage& stage, const Step& step) {
         // The widget is scrolled into view and given the focus first, because `replaceText`
         // writes only to the editor that has it. "enter" skips this and writes to whatever has
         // the focus already.
         replaceText(stage, visible(stage.ui(), step.text(0)).scrollIntoView().focus(), step.text(1));
     }},
    {"enter", [](Stage& stage, const Step& step) { replaceText(stage, stage.ui().focus().current(), step.text(0)); }},
    {"drag-at",
     [](Stage& stage, const Step& step) {
         Hands(stage).drag({step.integer(0), step.integer(1)}, {step.integer(2), step.integer(3)});
     }},
    {"click", [](Stage& stage, const Step& step) { Hands(stage).click(pointOn(stage, step), Grip::read(step, 1)); }},
    {"click-text",
     [](Stage& stage, const Step& step) {
         Hands(stage).click(reach(stage.ui(), visibleWithText(stage.ui(), step.text(0))), Grip::read(step, 1));
     }},
    {"click-at",
     [](Stage& stage, const Step& step) {
         // These are window coordinates, used as they are: nothing is scrolled or checked for
         // being covered.
         Hands(stage).click({step.integer(0), step.integer(1)}, Grip::read(step, 2));
     }},
    {"chord", chord},
    {"double-click", [](Stage& stage, const Step& step) { Hands(stage).doubleClick(pointOn(stage, step)); }},
    {"hover", [](Stage& stage, const Step& step) { Hands(stage).moveTo(pointOn(stage, step)); }},
    {"wheel",
     [](Stage& stage, const Step& step) {
         // The wheel turns over the middle of the widget without `reach`, so the step itself
         // scrolls nothing beforehand.
         Hands(stage).wheel(visible(stage.ui(), step.text(0)).rect().center(), step.integer(1), Grip::read(step, 2));
     }},
    {"drag", drag},
    {"drag-by", dragBy},
    {"thumb-down", [](Stage& stage, const Step& step) { touchWithThumb(stage, step, QEvent::TouchBegin); }},
    {"thumb-move", [](Stage& stage, const Step& step) { touchWithThumb(stage, step, QEvent::TouchUpdate); }},
    {"thumb-up", [](Stage& stage, const Step& step) { touchWithThumb(stage, step, QEvent::TouchEnd); }},
};

} // namespace
} // namespace velmo::scenario
