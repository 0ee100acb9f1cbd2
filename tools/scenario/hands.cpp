/*
 * Plays the user's pointer, fingers and keys by sending Qt events to the client's window. `click`,
 * `doubleClick` and `drag` are sequences of `point`, which chooses between mouse and finger by the
 * stage's setup, while `moveTo`, `mouse`, `wheel` and `touch` send their own kind of event on any
 * setup. `sendEvent` returns once the event has been handled, so the client sees the events in the
 * order of the calls.
 */
#include "tools/scenario/hands.h"

#include "tools/scenario/steps.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace velmo::scenario {

Grip Grip::read(const Step& step, size_t first)
{
    static const std::map<QString, Qt::MouseButton> buttons{
        {"Left", Qt::LeftButton}, {"Right", Qt::RightButton}, {"Middle", Qt::MiddleButton}};
    Grip grip;
    for (size_t index = first; step.has(index); ++index) {
        // Modifiers alone parse to a combination with key 0, so "Ctrl+Shift" is accepted and
        // "Ctrl+A" is not. Button names are checked first, since "Left" and "Right" are also names
        // of arrow keys. Modifiers add up over several arguments; of several buttons the last one
        // counts.
        const auto combo = KeyCombo::parse(step.text(index));
        if (buttons.contains(step.text(index)))
            grip.button = buttons.at(step.text(index));
        else if (combo && combo->key == 0)
            grip.modifiers |= combo->modifiers;
        else
            fail("'%s' is neither a button nor a modifier", step.text(index));
    }
    return grip;
}

void Hands::moveTo(QPoint position, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    mouse(QEvent::MouseMove, position, {Qt::NoButton, modifiers}, held);
}

// `held` is the state after the event, as Qt has it: a press includes its own button, a release no
// longer does.
void Hands::mouse(QEvent::Type type, QPoint position, Grip grip, Qt::MouseButtons held)
{
    QWindow& window = m_stage.ui().window();
    QMouseEvent event(type, position, window.mapToGlobal(position), grip.button, held, grip.modifiers);
    QCoreApplication::sendEvent(&window, &event);
}

void Hands::touch(QEvent::Type type, int finger, QPoint position)
{
    // One device serves all touches, so the press, moves and release of a finger belong together.
    // It also has to outlive the events that point to it.
    static const QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10,
                                        0);
    const auto state = type == QEvent::TouchBegin ? QEventPoint::Pressed
                       : type == QEvent::TouchEnd ? QEventPoint::Released
                                                  : QEventPoint::Updated;
    QTouchEvent event(type, &screen, {}, {QEventPoint(finger, state, position, position)});
    QCoreApplication::sendEvent(&m_stage.ui().window(), &event);
}

// A press with the left button becomes a move with nothing held, so that the client sees the
// pointer arrive, and then the press. A move is sent with the button held, as in a drag, and a
// release is sent alone. On a phone the finger is always number 0 and the grip has no effect here.
void Hands::point(QEvent::Type type, QPoint position, Grip grip)
{
    const bool pressing = type == QEvent::MouseButtonPress;
    const bool releasing = type == QEvent::MouseButtonRelease;
    if (m_stage.setup().phone)
        return touch(pressing ? QEvent::TouchBegin : releasing ? QEvent::TouchEnd : QEvent::TouchUpdate, 0, position);
    if (!releasing)
        moveTo(position, pressing ? Qt::NoButton : grip.button, grip.modifiers);
    if (pressing || releasing)
        mouse(type, position, grip, pressing ? grip.button : Qt::NoButton);
    // No key events go with the modifiers of a grip, so a last move without them shows the client
    // that they are no longer held.
    if (releasing && grip.modifiers)
        moveTo(position);
}

void Hands::click(QPoint position, Grip grip)
{
    point(QEvent::MouseButtonPress, position, grip);
    // The finger stays down for this time between press and release, which makes the tap a long
    // press.
    if (m_stage.setup().phone && grip.button == Qt::RightButton)
        m_stage.wait(600ms);
    point(QEvent::MouseButtonRelease, position, grip);
}

void Hands::doubleClick(QPoint position)
{
    click(position);
    // Qt reports the second press of a double click as a press followed by a double-click event.
    // On a phone two taps are all that is sent.
    point(QEvent::MouseButtonPress, position, {});
    if (!m_stage.setup().phone)
        mouse(QEvent::MouseButtonDblClick, position, {}, Qt::LeftButton);
    point(QEvent::MouseButtonRelease, position, {});
}

void Hands::drag(QPoint from, QPoint to, Grip grip)
{
    constexpr int Strides = 4;
    point(QEvent::MouseButtonPress, from, grip);
    for (int stride = 1; stride <= Strides; ++stride) {
        // From (0, 0) to (100, 40) the pointer passes (25, 10), (50, 20) and (75, 30). Multiplying
        // before dividing makes the last stride end exactly on `to`. The client settles after each
        // stride, so it can react to the drag on its way.
        point(QEvent::MouseMove, from + (to - from) * stride / Strides, grip);
        m_stage.settle();
    }
    point(QEvent::MouseButtonRelease, to, grip);
}

void Hands::wheel(QPoint position, int notches, Grip grip)
{
    QWindow& window = m_stage.ui().window();
    // Qt counts 120 for one notch, so two notches make 240 and a negative number turns the wheel
    // the other way.
    QWheelEvent event(position, window.mapToGlobal(position), {}, {0, notches * 120}, {}, grip.modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
}

void Hands::key(QEvent::Type type, const KeyCombo& combo)
{
    const auto send = [&](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&m_stage.ui().window(), &event);
    };
    const auto sendModifiers = [&] {
        // Each event carries the modifiers as they are after it. Pressing Ctrl+Shift sends Control
        // with Ctrl, then Shift with both; releasing starts from both and sends Control with Shift
        // left, then Shift with none.
        Qt::KeyboardModifiers held = type == QEvent::KeyPress ? Qt::NoModifier : combo.modifiers;
        for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Meta, Qt::Key_Alt, Qt::Key_Shift}) {
            if (const auto flag = KeyCombo::fromKey(key, {}).modifiers & combo.modifiers)
                send(key, held ^= flag, {});
        }
    };

    // Keys below `Key_Escape` have character codes as their values; those from there on are keys
    // such as arrows and type nothing. "A" types "a", Shift+A types "A", and Ctrl+A carries no
    // text.
    const bool types = combo.key < Qt::Key_Escape && !(combo.modifiers & (Qt::ControlModifier | Qt::AltModifier));
    const QChar character(types ? combo.key : 0);
    const bool shifted = combo.modifiers.testFlag(Qt::ShiftModifier);
    // As on a keyboard, modifiers go down before the key and come up after it. A combination with
    // key 0 sends the modifiers alone.
    if (type == QEvent::KeyPress)
        sendModifiers();
    if (combo.key)
        send(combo.key, combo.modifiers, types ? QString(shifted ? character : character.toLower()) : QString());
    if (type == QEvent::KeyRelease)
        sendModifiers();
}

} // namespace velmo::scenario
