/*
 * Turns a held finger into walking steps. Toolkit mouse events and native touches both end in
 * hold, which starts a repeating timer; moves only update m_offset, and passo reads it on each
 * tick to pick a direction. Every ending goes through soltar, which stops the timer and resets the
 * knob. m_holder tells which side reported the finger, because the two need different checks for a
 * lost release.
 */
#include "game_velmomobile/joystick.h"

#include "engine/ui/mouse.h"
#include "engine/world/walker.h"
#include "game_velmomobile/stick.h"

namespace velmo::velmomobile {
namespace {

constexpr Millis StepPeriod = 50ms;
constexpr int ExtraReach = 4;

} // namespace

Joystick::Joystick(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    wireMouse();
    native().velmoJoystickToque = std::bind_front(&Joystick::joystickToque, this);
    // The hook is bound to this object, so it is emptied on exit and can't call into a destroyed
    // joystick.
    scope().onExit([this] { native().velmoJoystickToque = {}; });
    scope().onGameEnd([this] {
        soltar();
        if (native().velmoJoystickArea)
            native().velmoJoystickArea({}, false);
    });
}

void Joystick::wireMouse()
{
    m_base.onMousePress([this](const MouseEvent& event) {
        if (event.button == Qt::LeftButton)
            hold(Holder::Toolkit, event.position);
        return event.button == Qt::LeftButton;
    });
    m_base.onMouseMove([this](const MouseEvent& event) {
        m_offset = offsetOf(event.position);
        return true;
    });
    m_base.onMouseRelease([this](const MouseEvent& event) {
        if (event.button == Qt::LeftButton)
            soltar();
        return event.button == Qt::LeftButton;
    });
}

void Joystick::publicarJoystick() const
{
    if (native().velmoJoystickArea)
        native().velmoJoystickArea(m_base.rect(), m_base.isVisible() && !m_overlay["menuCelular"].isVisible());
}

bool Joystick::joystickToque(JoystickTouch type, QPoint position)
{
    // A joystick hidden in mid-hold lets go here and leaves the touch to others.
    if (!m_base.isVisible()) {
        soltar();
        return false;
    }
    // Moves and releases skip the accepts test, so a finger that began on the joystick may slide
    // beyond its edge and still steer.
    if (type == JoystickTouch::Move)
        m_offset = offsetOf(position);
    else if (type == JoystickTouch::Release)
        soltar();
    else if (accepts(position))
        hold(Holder::Native, position);
    else
        return false;
    return true;
}

/// A menu or a window that lies over the joystick keeps its touches. The map, which is everywhere, does not.
bool Joystick::accepts(QPoint position) const
{
    const QPointF offset = offsetOf(position);
    // The reach is a square, not a circle. With a width of 120 the limit is 64 on each axis, so an
    // offset of (60, 60) passes although it lies about 85 from the centre.
    if (std::max(std::abs(offset.x()), std::abs(offset.y())) > m_base.width() / 2.0 + ExtraReach)
        return false;
    const Widget touched = m_module.ui().mouse().widgetAt(position);
    return m_base.contains(touched) || touched == screen().map();
}

QPointF Joystick::offsetOf(QPoint position) const
{
    return position - QRectF(m_base.rect()).center();
}

void Joystick::hold(Holder holder, QPoint position)
{
    m_holder = holder;
    m_offset = offsetOf(position);
    m_base.setOn(true);
    m_steps = m_module.scheduler().every(StepPeriod, [this] { passo(); });
    // The first step is taken at once instead of one timer period later.
    passo();
}

/// A cancelled touch, or one that ends while a target is being picked, brings no release.
bool Joystick::isHeld() const
{
    // For a toolkit hold the button is polled, so a missed release ends the walk at the next tick.
    // A native hold relies on its own release or on the joystick being hidden.
    return m_base.isVisible() && (m_holder == Holder::Native || m_module.ui().mouse().isDown(Qt::LeftButton));
}

void Joystick::passo()
{
    const auto player = game().localPlayer();
    if (!player || !isHeld())
        return soltar();
    m_base.set("knob", knobOffset(m_offset));
    const Direction direction = direcao(m_offset);
    // A new direction is sent at once, even in mid-step; an unchanged one waits until the player
    // has stopped walking, which avoids an order on every tick.
    const bool turned = std::exchange(m_lastDirection, direction) != direction;
    if (direction != Direction::Invalid && (turned || !player->isWalking(m_module.scheduler().now())))
        game().walker().walk(direction);
}

void Joystick::soltar()
{
    // The walker is told only when there was a hold, so repeated calls, such as at game end, don't
    // disturb it.
    if (std::exchange(m_holder, Holder::None) != Holder::None)
        game().walker().letGo();
    // With no last direction, the next hold counts as a turn even if it points the same way as
    // before.
    m_lastDirection = Direction::Invalid;
    m_steps.cancel();
    m_base.set("knob", QPoint()).setOn(false);
}

} // namespace velmo::velmomobile
