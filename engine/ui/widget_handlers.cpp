/*
 * Gives widgets their handlers, and runs those for clicking and closing. A handler takes one of
 * two ways. Those for the mouse, dragging, moving and closing go through store into slots of the
 * widget's WidgetState, where runHandler looks them up. Those for keys, signals and property
 * changes become subscriptions in the state's handlerLinks, so a new one under the same name
 * replaces the last, and WidgetState::dropHandlers ends them together. On a dead widget the
 * setters do nothing.
 */
#include "engine/core/log.h"
#include "engine/ui/keys.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"

#include <QQmlProperty>

namespace velmo {

/// Connects a signal that is known only by name to a function.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    static Subscription connect(const Widget& widget, const QMetaMethod& signal, Action handler)
    {
        // The item is the relay's QObject parent, so the relay dies with it. The QPointer below
        // then turns null, and a subscription that outlives the item deletes nothing twice. The
        // widget must be alive here, as its item is both parent and sender.
        auto* relay = new SignalRelay(widget, std::move(handler));
        // The slot takes no parameters, so the signal's arguments are dropped. A handler that
        // needs the new value reads it from the widget, as onEdit does.
        QMetaObject::connect(widget.item(), signal.methodIndex(), relay, staticMetaObject.indexOfSlot("run()"));
        return Subscription([relay = QPointer(relay)] { delete relay.data(); });
    }

private Q_SLOTS:
    void run()
    {
        // A copy, because the handler may end its own subscription.
        if (m_widget)
            guarded(Action(m_handler));
    }

private:
    SignalRelay(const Widget& widget, Action handler)
        : QObject(widget.item()), m_widget(widget), m_handler(std::move(handler))
    {}

    Widget m_widget;
    Action m_handler;
};

namespace {

template<typename Handler>
const Widget& store(const Widget& widget, Handler WidgetState::*slot, Handler handler)
{
    // A slot holds one handler: a second call replaces the first, and an empty function clears it.
    if (WidgetState* state = WidgetState::of(widget))
        state->*slot = std::move(handler);
    return widget;
}

const Widget& bindClaimingKey(const Widget& widget, const char* key, Action handler)
{
    if (widget) {
        // A key binding takes a function that answers whether it used the key. A plain action has
        // no answer, so it is wrapped to say true after it ran.
        const auto claiming = [handler = std::move(handler)] {
            handler();
            return true;
        };
        WidgetState::of(widget)->handlerLinks[key] = Ui::of(widget.item())->keys().bind(key, claiming, widget);
    }
    return widget;
}

} // namespace

Widget::Self Widget::onClick(Action handler) const
{
    return store(*this, &WidgetState::onClick, std::move(handler));
}

Widget::Self Widget::onDoubleClick(Action handler) const
{
    return store(*this, &WidgetState::onDoubleClick, std::move(handler));
}

Widget::Self Widget::onRightClick(std::function<void(const MouseEvent&)> handler) const
{
    return store(*this, &WidgetState::onRightClick, std::move(handler));
}

Widget::Self Widget::onMousePress(MouseHandler handler) const
{
    return store(*this, &WidgetState::onMousePress, std::move(handler));
}

Widget::Self Widget::onMouseMove(MouseHandler handler) const
{
    return store(*this, &WidgetState::onMouseMove, std::move(handler));
}

Widget::Self Widget::onMouseRelease(MouseHandler handler) const
{
    return store(*this, &WidgetState::onMouseRelease, std::move(handler));
}

Widget::Self Widget::onWheel(std::function<bool(int, const MouseEvent&)> handler) const
{
    return store(*this, &WidgetState::onWheel, std::move(handler));
}

Widget::Self Widget::onHover(std::function<void(bool)> handler) const
{
    return store(*this, &WidgetState::onHover, std::move(handler));
}

Widget::Self Widget::onDragStart(std::function<bool(Drag&)> handler) const
{
    return store(*this, &WidgetState::onDragStart, std::move(handler));
}

Widget::Self Widget::onDragMove(std::function<void(const Drag&)> handler) const
{
    return store(*this, &WidgetState::onDragMove, std::move(handler));
}

Widget::Self Widget::onDragEnd(std::function<void(const Drag&)> handler) const
{
    return store(*this, &WidgetState::onDragEnd, std::move(handler));
}

Widget::Self Widget::onDrop(std::function<bool(const Drag&)> handler) const
{
    return store(*this, &WidgetState::onDrop, std::move(handler));
}

Widget::Self Widget::onDragHover(std::function<void(const Drag&, bool)> handler) const
{
    return store(*this, &WidgetState::onDragHover, std::move(handler));
}

Widget::Self Widget::onMoved(Action handler) const
{
    return store(*this, &WidgetState::onMoved, std::move(handler));
}

Widget::Self Widget::onClose(Action handler) const
{
    return store(*this, &WidgetState::onClose, std::move(handler));
}

bool Widget::click() const
{
    // A layout that listens to the clicked signal is enough to make this a click, even without an
    // onClick handler. The signal goes out first; runHandler then looks the state up anew, so a
    // listener that destroyed the widget leaves nothing to run.
    if (!isEnabled() || !state()->isClickable())
        return false;
    Q_EMIT state()->clicked();
    runHandler(*this, &WidgetState::onClick);
    return true;
}

void Widget::close() const
{
    // An onClose handler takes the place of hiding: the widget stays visible unless the handler
    // hides or destroys it.
    if (*this && state()->onClose)
        runHandler(*this, &WidgetState::onClose);
    else
        hide();
}

Widget::Self Widget::onEnter(Action handler) const
{
    return bindClaimingKey(*this, "Enter", std::move(handler));
}

Widget::Self Widget::onEscape(Action handler) const
{
    return bindClaimingKey(*this, "Escape", std::move(handler));
}

Widget::Self Widget::onEdit(std::function<void(const QString&)> handler) const
{
    // Stored under the signal's name, so a later onSignal for textEdited on the same widget
    // replaces this handler.
    return onSignal("textEdited", [self = *this, handler = std::move(handler)] { handler(self.text()); });
}

Widget::Self Widget::onToggle(std::function<void(bool)> handler) const
{
    return onSignal("toggled", [self = *this, handler = std::move(handler)] { handler(self.isChecked()); });
}

Widget::Self Widget::onChoice(std::function<void(int)> handler) const
{
    return onSignal("chosen", [self = *this, handler = std::move(handler)] { handler(self.currentIndex()); });
}

Widget::Self Widget::onChange(const char* property, Action handler) const
{
    // Kept in handlerLinks, so dropHandlers ends it. A watch that its caller keeps elsewhere, such
    // as in subscriptions, survives that.
    if (*this)
        state()->handlerLinks[property] = watch(property, std::move(handler));
    return *this;
}

Widget::Self Widget::onSignal(const char* signal, Action handler) const
{
    if (!*this)
        return *this;
    // QQmlProperty knows a signal by the name of its QML handler, so toggled is looked up as
    // onToggled.
    const QQmlProperty found(item(), "on" + QString(QChar(signal[0]).toUpper()) + (signal + 1));
    if (found.isSignalProperty())
        state()->handlerLinks[signal] = SignalRelay::connect(*this, found.method(), std::move(handler));
    else
        log::fault("Widget '%s' has no signal '%s'", id(), signal);
    return *this;
}

Subscription Widget::watch(const char* property, Action handler) const
{
    if (!*this)
        return {};
    const QMetaObject* type = item()->metaObject();
    // An unknown property has the index -1, which gives an invalid signal, just as a property
    // without a notify signal does. Both end in the fault below.
    const QMetaMethod signal = type->property(type->indexOfProperty(property)).notifySignal();
    if (signal.isValid())
        return SignalRelay::connect(*this, signal, std::move(handler));
    log::fault("Widget '%s' has no property '%s' to watch", id(), property);
    return {};
}

} // namespace velmo

#include "widget_handlers.moc"
