/*
 * Turns raw mouse, wheel and touch events into presses, clicks, drags and scrolling on widgets.
 * Mouse buttons and fingers each have a `Pointer`, which carries a gesture from `press` through
 * `move` to `release`. The widget under the first press stays the gesture's target wherever the
 * pointer goes. A grab takes presses and releases away from the widgets. Callers hold a
 * `PointerPtr` while handlers run, because a handler may cancel and so empty `m_pointers`.
 */
#include "engine/ui/mouse.h"

#include "engine/ui/cursors.h"
#include "engine/ui/drag_session.h"
#include "engine/ui/focus.h"
#include "engine/ui/keys.h"
#include "engine/ui/scrolling.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWindow>

namespace velmo {
namespace {

constexpr int MouseId = -1;
constexpr int MouseSlack = 5;
constexpr int FingerSlack = 14;
constexpr int WheelNotch = 120;
constexpr int PixelsPerNotch = 56;
constexpr Millis LongPress = 500ms;
constexpr Millis DoubleTap = 300ms;

// Finds the frontmost widget at a point by searching the children, front to back, before the item
// itself.
Widget hit(QQuickItem* item, QPointF position, const QQuickItem* skipped)
{
    if (!item || item == skipped || !item->isVisible())
        return {};
    const bool inside = item->contains(item->mapFromScene(position));
    // Children may stick out of an item that does not clip, so only a clipping one ends the search
    // here.
    if (item->clip() && !inside)
        return {};
    QList<QQuickItem*> children = item->childItems();
    // A stable sort keeps siblings of equal `z` in their order, so the reversed walk meets the
    // later one, which is painted on top, first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (const Widget found = hit(child, position, skipped))
            return found;
    }
    // A phantom is passed over itself, though its children can still be hit.
    return inside && !Widget(item).isPhantom() ? Widget(item) : Widget();
}

/// Offers an event to a widget and then to its parents, until one claims it.
template<typename Handler, typename... Args>
bool bubble(Widget widget, Handler WidgetState::*slot, const Args&... args)
{
    for (; widget; widget = widget.parent()) {
        // A disabled widget is skipped, but its parents are still asked.
        if (widget.isEnabled() && runHandler(widget, slot, args...))
            return true;
    }
    return false;
}

template<typename Handler>
Widget nearestWith(const Widget& widget, Handler WidgetState::*slot)
{
    return WidgetState::nearest(widget, [slot](const WidgetState& state) { return bool(state.*slot); });
}

void setPressed(const Widget& widget, bool pressed)
{
    if (WidgetState* state = WidgetState::find(widget))
        state->setProperty("pressed", pressed);
}

} // namespace

Mouse::Pointer::~Pointer()
{
    // However the gesture ends, by release, cancel or long press, the pressed look goes with the
    // pointer.
    setPressed(clickable, false);
}

Mouse::Mouse(Ui& ui) : m_ui(ui), m_hover(ui) {}

Mouse::~Mouse() = default;

Subscription Mouse::grab(std::function<void(const MouseEvent&)> onRelease, const QString& cursor)
{
    // A new grab replaces the one before it.
    m_grabber = std::make_shared<std::function<void(const MouseEvent&)>>(std::move(onRelease));
    const auto look = std::make_shared<Subscription>(cursor.isEmpty() ? Subscription() : m_ui.cursors().push(cursor));
    return Subscription([this, grabber = m_grabber, look] {
        look->cancel();
        // Ends only its own grab: cancelling an older subscription leaves a newer grab in place.
        if (m_grabber == grabber)
            m_grabber.reset();
    });
}

bool Mouse::isDown(Qt::MouseButton button) const
{
    // Fingers count too, as touches hold the left button.
    return std::ranges::any_of(m_pointers, [&](const auto& entry) { return entry.second->buttons.testFlag(button); });
}

Widget Mouse::widgetAt(QPoint position, const Widget& skipped) const
{
    if (const Widget above = hit(m_ui.overlay().item(), position, skipped.item()))
        return above;
    // While the focus is locked to a widget, only the overlay and that widget's tree can be hit.
    const Widget locked = m_ui.focus().locked();
    return hit((locked ? locked : m_ui.root()).item(), position, skipped.item());
}

void Mouse::cancel()
{
    // The map is already empty when the pointers are destroyed, so whatever that sets off finds no
    // gesture under way.
    std::exchange(m_pointers, {}).clear();
}

void Mouse::leave()
{
    m_inside = false;
    m_hover.moveTo({}, m_position);
}

void Mouse::refreshHover()
{
    // While a pointer is down the hover stays as it is.
    if (m_inside && m_pointers.empty())
        m_hover.moveTo(widgetAt(m_position), m_position);
}

Mouse::PointerPtr Mouse::pointer(int id)
{
    PointerPtr& known = m_pointers[id];
    return known ? known : known = std::make_shared<Pointer>();
}

MouseEvent Mouse::eventAt(QPoint position, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Kept for `refreshHover` and `leave`, which have no event of their own.
    m_position = position;
    return {position, button, held, m_ui.keys().modifiers(), widgetAt(position)};
}

bool Mouse::handle(const QMouseEvent& raw)
{
    // This event comes from `touch`, which has already handled the finger; counting it again would
    // press twice.
    if (m_forwarding)
        return false;
    m_ui.keys().setModifiers(raw.modifiers());
    m_inside = true;
    const MouseEvent event = eventAt(raw.position().toPoint(), raw.button(), raw.buttons());
    // Keeps the pointer alive after the erase below, for the last line still reads it.
    const PointerPtr mouse = pointer(MouseId);
    if (raw.type() == QEvent::MouseButtonPress)
        press(*mouse, event);
    else if (raw.type() == QEvent::MouseButtonRelease)
        release(*mouse, event);
    else if (raw.type() == QEvent::MouseMove)
        move(*mouse, event, false);
    else if (raw.button() == Qt::LeftButton)
        doubleClick(*mouse);

    // With no button held the gesture is over. After a press or release the target is looked up
    // again, because handlers may have changed what lies there.
    if (!event.held) {
        m_pointers.erase(MouseId);
        m_hover.moveTo(raw.type() == QEvent::MouseMove ? event.target : widgetAt(event.position), event.position);
    }
    return !mouse->onControl;
}

bool Mouse::handle(const QWheelEvent& raw)
{
    m_ui.keys().setModifiers(raw.modifiers());
    const MouseEvent event = eventAt(raw.position().toPoint(), Qt::NoButton, raw.buttons());
    const int angle = raw.angleDelta().y();
    // Rounds toward zero but gives at least one step: 240 is 2 notches, while 30 is 1 and -50 is
    // -1.
    const int notches = angle / WheelNotch != 0 ? angle / WheelNotch : (angle > 0) - (angle < 0);
    // Scrolling keeps the finer steps: an angle of 30 moves by 14 pixels, a full 120 by 56.
    const QPoint distance = -raw.angleDelta() * PixelsPerNotch / WheelNotch;
    // A strip that only scrolls sideways answers the ordinary wheel too.
    if (notches == 0 || !bubble(event.target, &WidgetState::onWheel, notches, event))
        scrollAround(event.target, distance) || scrollAround(event.target, distance.transposed());
    // Scrolling may have put another widget under the resting pointer.
    m_hover.moveTo(widgetAt(event.position), event.position);
    return true;
}

bool Mouse::handle(const QTouchEvent& raw)
{
    if (raw.type() == QEvent::TouchCancel)
        cancel();
    for (const QEventPoint& point : raw.points()) {
        const QPoint position = point.scenePosition().toPoint();
        if (point.state() == QEventPoint::Pressed)
            touch(point.id(), QEvent::MouseButtonPress, position);
        else if (point.state() == QEventPoint::Updated)
            touch(point.id(), QEvent::MouseMove, position);
        else if (point.state() == QEventPoint::Released)
            touch(point.id(), QEvent::MouseButtonRelease, position);
    }
    return true;
}

void Mouse::touch(int id, QEvent::Type type, QPoint position)
{
    // After a cancel or a long press the finger has no pointer, so the rest of its touch is
    // ignored until it presses again.
    if (type != QEvent::MouseButtonPress && !m_pointers.contains(id))
        return;
    // Follows the mouse's rule: a move names no button but holds one, and a release names the
    // button but holds none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const MouseEvent event = eventAt(position, button, held);
    const PointerPtr finger = pointer(id);
    if (type == QEvent::MouseButtonPress) {
        const Millis now = m_ui.scheduler().now();
        // Every press replaces the last tap, so three quick taps at 0, 250 and 500 ms make two
        // double taps.
        const auto last = std::exchange(m_lastTap, std::pair(now, position));
        press(*finger, event);
        if (last && now - last->first <= DoubleTap && (position - last->second).manhattanLength() <= FingerSlack)
            doubleClick(*finger);
        finger->longPress = m_ui.scheduler().after(LongPress, [this, id] { pressLong(id); });
    } else if (type == QEvent::MouseMove) {
        move(*finger, event, true);
    } else {
        release(*finger, event);
        m_pointers.erase(id);
    }

    if (finger->onControl) {
        // The press may just have found a control, so the first event is forwarded too. The flag
        // makes `handle` let it pass.
        const QScopedValueRollback forwarding(m_forwarding, true);
        QMouseEvent forwarded(type, position, m_ui.window().mapToGlobal(position), button, held, {});
        QCoreApplication::sendEvent(&m_ui.window(), &forwarded);
    }
}

void Mouse::pressLong(int id)
{
    const PointerPtr finger = pointer(id);
    // What follows the finger (a joystick) or has nothing to do with the right button keeps its plain press.
    const auto wantsRight = [](const WidgetState& state) { return state.onRightClick || state.onMouseRelease; };
    const bool wanted =
        WidgetState::nearest(finger->target, wantsRight) && !nearestWith(finger->target, &WidgetState::onMouseMove);
    if (finger->moved || finger->onControl || !(wanted || isGrabbed()))
        return;
    // Forgetting the finger first means that lifting it later does not click as well; `finger`
    // still keeps its position for the lines below.
    m_pointers.erase(id);
    // A pointer of its own makes a full right click at once, without touching the finger's state.
    Pointer right;
    press(right, eventAt(finger->position, Qt::RightButton, Qt::RightButton));
    release(right, eventAt(finger->position, Qt::RightButton, Qt::NoButton));
}

void Mouse::press(Pointer& pointer, const MouseEvent& event)
{
    m_hover.hideTooltip();
    // Further buttons join the gesture under way and leave its target and press point alone.
    const bool first = !pointer.buttons;
    pointer.buttons = event.held;
    pointer.position = event.position;
    if (first)
        pointer.press = event;
    bool taken = isGrabbed();
    // `pressed` listeners are asked before any widget. If they take a first press the pointer gets
    // no target, so its release reaches no widget.
    if (!taken)
        guarded([&] { taken = pressed(event); });
    if (taken || pointer.drag)
        return;

    if (first) {
        nearestWith(event.target, &WidgetState::isWindow).raise();
        nearestWith(event.target, &WidgetState::focusable).focus();
        // A disabled widget gets no gesture, though its window has been raised.
        pointer.target = event.target.isEnabled() ? event.target : Widget();
    }
    // A press that a handler claims leaves no clickable, so no click follows it.
    if (bubble(pointer.target, &WidgetState::onMousePress, event) || !first || event.button != Qt::LeftButton)
        return;
    const WidgetState* state = WidgetState::find(pointer.target);
    // A control deals with the press itself: the pointer gets no clickable, and the event is
    // passed on to it.
    pointer.onControl = state && state->control;
    if (!pointer.onControl)
        pointer.clickable = WidgetState::nearest(pointer.target, &WidgetState::isClickable);
    setPressed(pointer.clickable, true);
}

void Mouse::move(Pointer& pointer, const MouseEvent& event, bool isFinger)
{
    // The position is updated even when the move is ignored; the old one gives the scroll distance
    // at the end.
    const QPoint previous = std::exchange(pointer.position, event.position);
    if (!pointer.buttons || pointer.onControl || isGrabbed())
        return;
    // A handler that claims the move also keeps a drag or a scroll from starting.
    if (!pointer.drag && bubble(pointer.target, &WidgetState::onMouseMove, event))
        return;

    // Adds the distances along both axes: 3 right and 3 down make 6, which is past the slack of a
    // mouse but not of a finger.
    const int distance = (event.position - pointer.press.position).manhattanLength();
    if (!pointer.moved && distance > (isFinger ? FingerSlack : MouseSlack) && pointer.buttons == Qt::LeftButton) {
        pointer.moved = true;
        // Tried once per gesture, as `moved` stays set, and it starts from the press rather than
        // from here. Only a finger that drags nothing scrolls instead.
        pointer.drag = DragSession::begin(m_ui, pointer.target, pointer.press);
        pointer.scrolling = isFinger && !pointer.drag && scrollAreaAround(pointer.target);
    }
    // The pressed look goes off when the pointer leaves the clickable and comes back when it
    // returns.
    setPressed(pointer.clickable, !pointer.drag && !pointer.scrolling && pointer.clickable.contains(event.target));
    if (pointer.drag)
        pointer.drag->moveTo(event);
    else if (pointer.scrolling)
        scrollAround(pointer.target, previous - event.position);
}

void Mouse::release(Pointer& pointer, const MouseEvent& event)
{
    pointer.buttons = event.held;
    if (pointer.drag && event.button == Qt::LeftButton) {
        // Taken out of the pointer first, so the gesture no longer has a drag while the drop runs.
        // The cleared target then prevents a click.
        std::exchange(pointer.drag, {})->drop(event);
        pointer.target = {};
    } else if (const auto grabber = m_grabber) {
        // The local copy keeps the function alive if it ends its own grab.
        guarded([&] { (*grabber)(event); });
        pointer.target = {};
    }
    // The end of a drag or a scroll is not a click, and neither is a release that a handler
    // claims.
    if (!pointer.target || pointer.drag || pointer.scrolling
        || bubble(pointer.target, &WidgetState::onMouseRelease, event))
        return;

    // Found from where the press was, so a right click counts only if the release is within the
    // same owner.
    const Widget menuOwner = nearestWith(pointer.target, &WidgetState::onRightClick);
    if (event.button == Qt::LeftButton && pointer.clickable.contains(event.target))
        pointer.clickable.click();
    else if (event.button == Qt::RightButton && menuOwner.contains(event.target))
        runHandler(menuOwner, &WidgetState::onRightClick, event);
}

void Mouse::doubleClick(const Pointer& pointer)
{
    // Two quick clicks on a row's button are that button's, not the row's.
    const Widget owner = nearestWith(pointer.target, &WidgetState::onDoubleClick);
    // A clickable that is the owner, or lies outside it, does not hold the double click back.
    if (pointer.clickable == owner || !owner.contains(pointer.clickable))
        runHandler(owner, &WidgetState::onDoubleClick);
}

} // namespace velmo
