#pragma once

#include "engine/ui/key_combo.h"
#include "tools/scenario/stage.h"

#include <QEvent>

namespace velmo::scenario {

/// How a pointer step is done: the words "Left", "Right", "Middle" and modifiers such as "Ctrl+Shift".
struct Grip {
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;

    /// From the step's arguments, beginning at `first`.
    static Grip read(const Step& step, size_t first);
};

/// Input as the window system would give it. On a phone the pointer is a finger, and the right button a
/// long press.
class Hands {
public:
    explicit Hands(Stage& stage) : m_stage(stage) {}

    void moveTo(QPoint position, Qt::MouseButtons held = {}, Qt::KeyboardModifiers modifiers = {});
    void mouse(QEvent::Type type, QPoint position, Grip grip, Qt::MouseButtons held);
    void touch(QEvent::Type type, int finger, QPoint position);

    void click(QPoint position, Grip grip = {});
    void doubleClick(QPoint position);
    void drag(QPoint from, QPoint to, Grip grip = {});
    void wheel(QPoint position, int notches, Grip grip = {});

    void key(QEvent::Type type, const KeyCombo& combo);

private:
    void point(QEvent::Type type, QPoint position, Grip grip);

    Stage& m_stage;
};

} // namespace velmo::scenario
