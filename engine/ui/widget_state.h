#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

#include <QQuickItem>

#include <map>
#include <typeindex>

namespace velmo {

/// What the toolkit keeps for an item; layouts see it as the attached `Ui`.
class WidgetState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tooltip MEMBER tooltip NOTIFY tooltipChanged)
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY isOnChanged)
    Q_PROPERTY(bool hovered MEMBER hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool shown MEMBER shown NOTIFY shownChanged)
    Q_PROPERTY(bool solid MEMBER solid)
    Q_PROPERTY(bool phantom MEMBER phantom)
    Q_PROPERTY(bool control MEMBER control)
    Q_PROPERTY(bool focusable MEMBER focusable)
    Q_PROPERTY(bool takesKeys MEMBER takesKeys)
    Q_PROPERTY(bool isWindow MEMBER isWindow)
    Q_PROPERTY(int keyRepeat MEMBER keyRepeat)
    Q_PROPERTY(Qt::CursorShape cursor MEMBER cursor)
    Q_PROPERTY(QQuickItem* moves MEMBER moves)
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QQuickItem* focusProxy MEMBER focusProxy)
    QML_ATTACHED(WidgetState)

public:
    explicit WidgetState(QObject* item) : QObject(item) {}

    static WidgetState* qmlAttachedProperties(QObject* item) { return new WidgetState(item); }
    /// Null when the widget is dead or never needed a state.
    static WidgetState* find(const Widget& widget);
    /// Null only when the widget is dead.
    static WidgetState* of(const Widget& widget) { return widget.state(); }

    /// The widget or the nearest of its parents whose state passes `test`.
    static Widget nearest(const Widget& widget, const std::function<bool(const WidgetState&)>& test);

    /// Items take the mouse only when they have a reason to; all others let it through.
    bool takesMouse() const;
    bool isClickable() const;
    bool isDraggable() const;

    /// The close button of a window calls this.
    Q_INVOKABLE void close() const;

    /// Forgets every handler that the `on...` calls gave the widget and its descendants, so that a list row bound
    /// to another record keeps nothing of the last one.
    static void dropHandlers(const Widget& widget);

    QString tooltip;
    bool isOn = false;
    bool hovered = false;
    bool pressed = false;
    /// What `Widget::setVisible` last said, whatever the parents do.
    bool shown = true;
    /// Stops the mouse even without a handler, as a window's background does.
    bool solid = false;
    bool phantom = false;
    /// Handles the mouse through Qt: a text field, a slider, a scroll bar.
    bool control = false;
    /// A press on it or inside it gives it the focus.
    bool focusable = false;
    /// While it has the focus, typing and arrow keys skip the bindings of its parents.
    bool takesKeys = false;
    /// A press raises it, and Escape closes it.
    bool isWindow = false;
    /// Milliseconds between the repeats of its press bindings; 0 is the keyboard's usual pace.
    int keyRepeat = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    /// Dragging this item moves that one.
    QPointer<QQuickItem> moves;
    /// Where its children go.
    QPointer<QQuickItem> content;
    QPointer<QQuickItem> focusProxy;

    /// Of a layout's root: the folder of its file.
    QString folder;
    std::map<std::type_index, std::any> attached;
    /// Watches of the engine's own that end with the widget, by what they are for.
    std::map<QByteArray, Subscription> subscriptions;
    /// What the `on...` calls for keys, signals and properties made, by what they are for.
    std::map<QByteArray, Subscription> handlerLinks;

    Action onClick;
    Action onDoubleClick;
    Action onMoved;
    Action onClose;
    std::function<void(const MouseEvent&)> onRightClick;
    Widget::MouseHandler onMousePress;
    Widget::MouseHandler onMouseMove;
    Widget::MouseHandler onMouseRelease;
    std::function<bool(int, const MouseEvent&)> onWheel;
    std::function<void(bool)> onHover;
    std::function<bool(Drag&)> onDragStart;
    std::function<void(const Drag&)> onDragMove;
    std::function<void(const Drag&)> onDragEnd;
    std::function<bool(const Drag&)> onDrop;
    std::function<void(const Drag&, bool)> onDragHover;

Q_SIGNALS:
    void tooltipChanged();
    void isOnChanged();
    void hoveredChanged();
    void pressedChanged();
    void shownChanged();

    /// For the stock widgets' own behaviour. `dragged` gives the way from where the drag began.
    void clicked();
    void dragStarted();
    void dragged(int dx, int dy);
    void dragEnded();
    /// After `dropHandlers`: a view that gives itself handlers takes them again.
    void handlersDropped();
};

/// Runs a handler of a widget, if there is one. It runs a copy, because it may replace itself; one that
/// throws is logged. True when it answered true.
template<typename Result, typename... Params, typename... Args>
bool runHandler(const Widget& widget, std::function<Result(Params...)> WidgetState::*slot, Args&&... args)
{
    const WidgetState* state = WidgetState::find(widget);
    if (!state || !(state->*slot))
        return false;
    bool claimed = false;
    guarded([&, handler = state->*slot] {
        if constexpr (std::is_void_v<Result>)
            handler(args...);
        else
            claimed = handler(args...);
    });
    return claimed;
}

} // namespace velmo
