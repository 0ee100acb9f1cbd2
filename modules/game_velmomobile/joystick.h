#pragma once

#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// Walks the player for as long as a finger holds it, whether the toolkit or the native side reports that finger.
class Joystick : HudPart {
public:
    Joystick(Module& module, const Widget& overlay);

    /// Tells the native side where it is, and whether it takes touches now.
    void publicarJoystick() const;

private:
    enum class Holder { None, Toolkit, Native };

    void wireMouse();
    bool joystickToque(JoystickTouch type, QPoint position);
    bool accepts(QPoint position) const;
    QPointF offsetOf(QPoint position) const;
    void hold(Holder holder, QPoint position);
    bool isHeld() const;
    void passo();
    void soltar();

    const Widget m_base = m_overlay["keypad"];
    Holder m_holder = Holder::None;
    QPointF m_offset;
    Direction m_lastDirection = Direction::Invalid;
    Timer m_steps;
};

} // namespace velmo::velmomobile
