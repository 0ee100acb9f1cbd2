#pragma once

#include "engine/core/event.h"
#include "engine/ui/hover.h"
#include "engine/ui/widget.h"

#include <QEvent>

#include <map>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace velmo {

class DragSession;

/// Routes the mouse and every finger to the widgets' handlers. A finger is the left button, and a long
/// press the right one; where it can drag nothing, it scrolls.
class Mouse {
public:
    explicit Mouse(Ui& ui);
    ~Mouse();

    /// Sees each press before any widget does. A link that answers true takes it.
    Hook<bool(const MouseEvent&)> pressed{[](const MouseEvent&) { return false; }};

    /// Takes the mouse from the widgets, and gives its releases to `onRelease`, until the subscription ends.
    Subscription grab(std::function<void(const MouseEvent&)> onRelease, const QString& cursor = {});
    bool isGrabbed() const { return bool(m_grabber); }

    QPoint position() const { return m_position; }
    bool isDown(Qt::MouseButton button) const;
    /// The top-most widget that takes the mouse there, leaving out `skipped` and all inside it.
    Widget widgetAt(QPoint position, const Widget& skipped = {}) const;

    /// Forgets the presses and drags under way.
    void cancel();

    /// Each is true when the event is used up, and false when it is for one of Qt's own controls.
    bool handle(const QMouseEvent& event);
    bool handle(const QWheelEvent& event);
    bool handle(const QTouchEvent& event);
    void leave();
    /// Hovers what now lies under a pointer that has not moved: a key may have opened a window there.
    void refreshHover();

private:
    /// The mouse or a finger, from its first press to its last release.
    struct Pointer {
        MouseEvent press;
        QPoint position;
        Qt::MouseButtons buttons;
        /// Empty when the press was taken or refused.
        Widget target;
        Widget clickable;
        bool onControl = false;
        bool moved = false;
        bool scrolling = false;
        std::unique_ptr<DragSession> drag;
        Timer longPress;

        ~Pointer();
    };
    using PointerPtr = std::shared_ptr<Pointer>;

    PointerPtr pointer(int id);
    MouseEvent eventAt(QPoint position, Qt::MouseButton button, Qt::MouseButtons held);
    void press(Pointer& pointer, const MouseEvent& event);
    void move(Pointer& pointer, const MouseEvent& event, bool isFinger);
    void release(Pointer& pointer, const MouseEvent& event);
    void doubleClick(const Pointer& pointer);
    void touch(int id, QEvent::Type type, QPoint position);
    void pressLong(int id);

    Ui& m_ui;
    Hover m_hover;
    std::map<int, PointerPtr> m_pointers;
    std::shared_ptr<std::function<void(const MouseEvent&)>> m_grabber;
    QPoint m_position;
    bool m_inside = false;
    std::optional<std::pair<Millis, QPoint>> m_lastTap;
    bool m_forwarding = false;
};

} // namespace velmo
