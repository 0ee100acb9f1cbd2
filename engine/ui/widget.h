#pragma once

#include "engine/core/color.h"
#include "engine/core/subscription.h"

#include <QPointer>
#include <QRect>
#include <QVariant>

#include <any>
#include <ranges>
#include <vector>

class QQuickItem;

namespace velmo {

class Ui;
class WidgetState;
struct Drag;
struct MouseEvent;

enum class Edge { Left, Right, Top, Bottom, HorizontalCenter, VerticalCenter };

/// A weak handle on an item of a layout. Every operation on a dead or empty one does nothing.
///
/// A setter replaces the layout's binding of that property, and a property that the item lacks is a fault.
/// Each `on...` handler replaces the previous one of its kind and lives as long as the widget.
class Widget {
public:
    using Self = const Widget&;
    /// True claims the event; otherwise it goes on to the widget's parents.
    using MouseHandler = std::function<bool(const MouseEvent&)>;

    Widget() = default;
    explicit Widget(QQuickItem* item);

    explicit operator bool() const { return item() != nullptr; }
    bool operator==(const Widget& other) const { return item() == other.item(); }
    /// Null once destroyed.
    QQuickItem* item() const;

    // The tree

    QString id() const;
    Self setId(const QString& id) const;
    /// The nearest descendant of that id. A missing one is a fault.
    Widget operator[](const QString& id) const;
    Widget operator[](const char* id) const { return (*this)[QString(id)]; }
    /// The same for an id that may be missing.
    Widget find(const QString& id) const;
    Widget parent() const;
    std::vector<Widget> children() const;
    /// Itself included.
    bool contains(const Widget& descendant) const;

    /// A new last child. The style is a file beside the layout that holds this widget, or a stock one.
    Widget add(const QString& style, const QString& id = {}) const;
    /// Compiles styles that `add` may be given later, in the pauses after the next frame, so that the first of each
    /// only has to be made then: the pages and rows of a window that it does not show at first.
    void compileAhead(const QStringList& styles) const;
    /// Moves it into `parent`, at `index` among the children (by default, last).
    Self setParent(const Widget& parent, int index = -1) const;
    Self clear() const;
    /// It leaves the screen and id lookup at once and is freed later, so its own handler may call this.
    void destroy() const;
    Self raise() const;
    Self lower() const;

    /// One child of `style` for each element, shown by `bind(row, element)` or `bind(row, element, index)`.
    /// Children are reused, so `bind` sets all that differs between rows. For short lists.
    template<std::ranges::sized_range Range, typename Bind>
    Self fill(const QString& style, Range&& elements, Bind bind) const
    {
        const auto rows = resizeChildren(style, static_cast<int>(std::ranges::size(elements)));
        int index = 0;
        for (auto at = std::ranges::begin(elements); index < std::ssize(rows); ++at, ++index)
            bindRow(bind, rows[index], *at, index);
        return *this;
    }

    /// The same for a `List`, which creates only the rows in view and keeps its own copy of the elements.
    template<typename Elements, typename Bind>
    Self setRows(Elements elements, Bind bind) const
    {
        const int count = static_cast<int>(std::size(elements));
        return setRowBinder(count, [elements = std::move(elements), bind](const Widget& row, int index) {
            bindRow(bind, row, elements[index], index);
        });
    }

    /// Scrolls the areas around it until it can be seen.
    Self scrollIntoView() const;

    // State

    /// On the screen: shown, and so are its parents.
    bool isVisible() const;
    /// Its own flag, whatever its parents do.
    bool isShown() const;
    Self setVisible(bool visible) const;
    Self show() const { return setVisible(true); }
    Self hide() const { return setVisible(false); }
    /// Shows, raises and focuses.
    Self present() const;
    Self focus() const;
    /// The focus is on it or inside it.
    bool hasFocus() const;
    /// Who gets the focus in its place, while that one is visible and enabled.
    Self setFocusProxy(const Widget& proxy) const;

    bool isEnabled() const;
    Self setEnabled(bool enabled) const { return set("enabled", enabled); }
    /// The selected or active look; layouts read it as `Ui.isOn`.
    bool isOn() const;
    Self setOn(bool on) const;
    bool isChecked() const { return get("checked").toBool(); }
    Self setChecked(bool checked) const { return set("checked", checked); }
    bool isHovered() const;
    /// A phantom passes the mouse on, while its children still take it.
    bool isPhantom() const;
    Self setPhantom(bool phantom) const;

    // Contents

    QString text() const { return get("text").toString(); }
    Self setText(const QString& text) const { return set("text", text); }
    /// The text's colour; for a widget without text, its own.
    Self setColor(Color color) const;
    Self setBackgroundColor(Color color) const { return set("color", color.toQColor()); }
    Self setBorderColor(Color color) const { return set("border.color", color.toQColor()); }
    Self setOpacity(double opacity) const { return set("opacity", opacity); }
    /// A resource path; one without a picture shows nothing. It passes `Ui::imageSetter`.
    Self setImage(const QString& path) const;
    QString tooltip() const;
    Self setTooltip(const QString& text) const;
    /// How full a bar is.
    Self setRatio(double part, double whole = 1) const;
    /// Of a slider or a spin box.
    int value() const { return get("value").toInt(); }
    Self setValue(int value) const { return set("value", value); }
    Self setRange(int minimum, int maximum) const { return set("minimum", minimum).set("maximum", maximum); }
    /// Of a combo box or a selectable list; -1 is none.
    int currentIndex() const { return get("currentIndex").toInt(); }
    Self setCurrentIndex(int index) const { return set("currentIndex", index); }

    /// Any property that the layout declares, such as "accent" or "font.bold".
    bool has(const char* property) const;
    QVariant get(const char* property) const;
    Self set(const char* property, const QVariant& value) const;
    Self set(const char* property, std::same_as<Color> auto color) const { return set(property, color.toQColor()); }
    Self set(const char* property, const Widget& widget) const
    {
        return set(property, QVariant::fromValue(widget.m_item.data()));
    }
    /// Calls a function of the layout.
    QVariant call(const char* function, const QVariantList& args = {}) const;

    /// Anything that the code wants to keep with the widget, one value of each type.
    template<typename Value>
    Self attach(Value value) const
    {
        return setAttached(std::any(std::move(value)));
    }

    template<typename Value>
    Value* attached() const
    {
        return std::any_cast<Value>(findAttached(typeid(Value)));
    }

    // Geometry

    /// In the window.
    QRect rect() const;
    /// In its parent.
    QPoint position() const;
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    Self setPosition(QPoint position) const { return set("x", position.x()).set("y", position.y()); }
    /// As near to `position` as keeps it inside its parent, also when that shrinks later.
    Self placeInsideParent(QPoint position) const;
    Self setSize(QSize size) const { return setWidth(size.width()).setHeight(size.height()); }
    Self setWidth(int width) const { return set("width", width); }
    Self setHeight(int height) const { return set("height", height); }
    /// `target` is the parent or a sibling.
    Self anchor(Edge edge, const Widget& target, Edge targetEdge) const;
    Self fillParent() const;
    Self breakAnchors() const;
    int margin(Edge edge) const;
    Self setMargin(Edge edge, int margin) const;
    /// Lays it out now and not before the next frame, for code that needs its size.
    Self layOut() const;

    // Handlers

    Self onClick(Action handler) const;
    Self onDoubleClick(Action handler) const;
    Self onRightClick(std::function<void(const MouseEvent&)> handler) const;
    Self onMousePress(MouseHandler handler) const;
    /// While a button that went down on it is held.
    Self onMouseMove(MouseHandler handler) const;
    Self onMouseRelease(MouseHandler handler) const;
    /// Notches away from the user are positive.
    Self onWheel(std::function<bool(int notches, const MouseEvent&)> handler) const;
    Self onHover(std::function<void(bool hovered)> handler) const;
    /// Runs its click handler. False when it has none or is disabled.
    bool click() const;

    /// Fills in the drag's payload and look; false refuses.
    Self onDragStart(std::function<bool(Drag&)> handler) const;
    Self onDragMove(std::function<void(const Drag&)> handler) const;
    Self onDragEnd(std::function<void(const Drag&)> handler) const;
    /// True accepts; otherwise its parents are asked.
    Self onDrop(std::function<bool(const Drag&)> handler) const;
    /// A drag enters or leaves a widget that has `onDrop`.
    Self onDragHover(std::function<void(const Drag&, bool inside)> handler) const;
    /// The player has let go of it after moving it by a handle (`Ui.moves`).
    Self onMoved(Action handler) const;

    /// While the focus is on it or inside it.
    Self onEnter(Action handler) const;
    Self onEscape(Action handler) const;
    /// What a window's close button and Escape do, in place of hiding it.
    Self onClose(Action handler) const;
    /// As the close button does.
    void close() const;

    /// The player typed in a field, ticked a check box, or chose in a combo box; setters raise none of these.
    Self onEdit(std::function<void(const QString&)> handler) const;
    Self onToggle(std::function<void(bool)> handler) const;
    Self onChoice(std::function<void(int index)> handler) const;
    /// Any change of a property, by whomever.
    Self onChange(const char* property, Action handler) const;
    Self onSignal(const char* signal, Action handler) const;
    /// `onChange` for a widget of another module: it replaces nothing and ends with the subscription.
    Subscription watch(const char* property, Action handler) const;

    /// A subscription that destroys the widget when it is cancelled.
    Subscription ownership() const;

protected:
    /// Null when dead.
    WidgetState* state() const;
    Ui* ui() const;

private:
    friend class WidgetState;

    template<typename Bind, typename Element>
    static void bindRow(const Bind& bind, const Widget& row, Element&& element, int index)
    {
        if constexpr (std::is_invocable_v<const Bind&, const Widget&, Element, int>)
            bind(row, element, index);
        else
            bind(row, element);
    }

    std::vector<Widget> resizeChildren(const QString& style, int count) const;
    /// Where `add` looks for a style: the folders of the layouts around this widget, the nearest first.
    QStringList styleFolders() const;
    Self setRowBinder(int count, std::function<void(const Widget&, int)> bind) const;
    Self setAttached(std::any value) const;
    std::any* findAttached(const std::type_info& type) const;

    QPointer<QObject> m_item;
};

struct MouseEvent {
    /// In the window.
    QPoint position;
    Qt::MouseButton button = Qt::NoButton;
    /// The buttons that are down; a release of one while another is here is a chord.
    Qt::MouseButtons held;
    Qt::KeyboardModifiers modifiers;
    /// The top-most widget under the pointer.
    Widget target;
};

struct Drag {
    Widget source;
    /// The top-most widget under the pointer.
    Widget target;
    QPoint origin;
    QPoint position;
    Qt::KeyboardModifiers modifiers;
    /// Whether a drop handler took it; for `onDragEnd`.
    bool accepted = false;

    /// `onDragStart` may set what is dragged, the cursor's name, and a widget that follows the pointer
    /// (made in `Ui::overlay`) and is destroyed at the end.
    std::any payload;
    QString cursor;
    Widget ghost;

    /// Null when something else is dragged.
    template<typename Payload>
    const Payload* carried() const
    {
        return std::any_cast<Payload>(&payload);
    }
};

} // namespace velmo
