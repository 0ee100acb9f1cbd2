/*
 * Reads and writes a widget's properties by name through QQmlProperty, and builds the calls for
 * visibility, focus, colour and the like on top of that. A name that the item lacks is logged as a
 * fault, while a dead widget is passed over silently. What the item has no property for is kept in
 * its WidgetState. The calls isPhantom and findAttached look there with WidgetState::find, so that
 * asking creates no state.
 */
#include "engine/core/log.h"
#include "engine/core/operations.h"
#include "engine/core/text.h"
#include "engine/ui/focus.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"

#include <QQmlProperty>

namespace velmo {
namespace {

/// More than fits any screen. A text from the server may be far longer, and laying that out would take seconds.
constexpr qsizetype LongestLabel = 4000;

QVariant shortened(const Widget& widget, const QVariant& value)
{
    const bool tooLong = value.typeId() == QMetaType::QString && value.toString().size() > LongestLabel;
    // A widget with a cursor position holds text to edit, which would be read back incomplete if
    // it were cut here. A label given 4001 characters keeps the first 4000, and get returns just
    // those.
    return tooLong && !widget.has("cursorPosition") ? value.toString().first(LongestLabel) : value;
}

} // namespace

bool Widget::has(const char* property) const
{
    return *this && QQmlProperty(item(), property).isProperty();
}

QVariant Widget::get(const char* property) const
{
    if (!*this)
        return {};
    const QQmlProperty found(item(), property);
    if (!found.isProperty())
        log::fault("Widget '%s' has no property '%s'", id(), property);
    return found.read();
}

Widget::Self Widget::set(const char* property, const QVariant& value) const
{
    // The write also fails for a read-only property or a value that does not convert, which is why
    // the fault names the value's type.
    if (*this && !QQmlProperty(item(), property).write(shortened(*this, value)))
        log::fault("Widget '%s' has no property '%s' that takes a %s", id(), property, value.typeName());
    return *this;
}

QVariant Widget::call(const char* function, const QVariantList& args) const
{
    if (!*this)
        return {};
    const auto result = callOperation(*item(), function, args);
    if (!result)
        log::fault("Widget '%s' has no function '%s' for these arguments", id(), function);
    return result.value_or(QVariant());
}

bool Widget::isVisible() const
{
    return *this && item()->isVisible();
}

bool Widget::isShown() const
{
    // Qt calls an item invisible while a parent is hidden, so its own answer tells nothing then,
    // and the last word of setVisible counts instead. A shown button in a hidden panel gives false
    // for isVisible and true here.
    return *this && (item()->parentItem()->isVisible() ? isVisible() : state()->shown);
}

Widget::Self Widget::setVisible(bool visible) const
{
    if (!*this)
        return *this;
    // Asked before the change, because bindings and handlers that run during it may move the focus
    // or destroy the widget.
    const bool losesFocus = !visible && hasFocus();
    Focus& focus = ui()->focus();
    // Written as a property and not as a field, so that shownChanged goes out.
    state()->setProperty("shown", visible);
    set("visible", visible);
    if (losesFocus)
        focus.restore();
    return *this;
}

Widget::Self Widget::present() const
{
    return show().raise().focus();
}

Widget::Self Widget::focus() const
{
    if (*this)
        ui()->focus().give(*this);
    return *this;
}

bool Widget::hasFocus() const
{
    // Focus on a descendant counts too, so hiding a panel also gives up the focus of a text field
    // inside it.
    return *this && contains(ui()->focus().current());
}

Widget::Self Widget::setFocusProxy(const Widget& proxy) const
{
    if (*this) {
        state()->focusProxy = proxy.item();
        ui()->focus().restore();
    }
    return *this;
}

bool Widget::isEnabled() const
{
    return *this && item()->isEnabled();
}

bool Widget::isOn() const
{
    return *this && state()->isOn;
}

Widget::Self Widget::setOn(bool on) const
{
    if (*this)
        state()->setProperty("isOn", on);
    return *this;
}

bool Widget::isHovered() const
{
    return *this && state()->hovered;
}

bool Widget::isPhantom() const
{
    const WidgetState* state = WidgetState::find(*this);
    // True also for a widget that never saw setPhantom but has no reason to take the mouse.
    return !state || !state->takesMouse();
}

Widget::Self Widget::setPhantom(bool phantom) const
{
    if (*this) {
        state()->phantom = phantom;
        // Clearing phantom alone would still let the mouse through a widget without handlers;
        // solid makes it stop there.
        state()->solid = !phantom;
    }
    return *this;
}

Widget::Self Widget::setColor(Color color) const
{
    return set(has("textColor") ? "textColor" : "color", color);
}

Widget::Self Widget::setImage(const QString& path) const
{
    if (*this)
        ui()->imageSetter(*this, path);
    return *this;
}

QString Widget::tooltip() const
{
    return *this ? state()->tooltip : QString();
}

Widget::Self Widget::setTooltip(const QString& text) const
{
    if (*this)
        QQmlProperty(state(), "tooltip").write(text);
    return *this;
}

Widget::Self Widget::setRatio(double part, double whole) const
{
    return set("ratio", ratio(part, whole));
}

Widget::Self Widget::setAttached(std::any value) const
{
    if (*this) {
        // Taken before the move, which may leave the value empty and its type void. There is one
        // value for each type, so a second of the same type replaces the first.
        const std::type_index type = value.type();
        state()->attached[type] = std::move(value);
    }
    return *this;
}

std::any* Widget::findAttached(const std::type_info& type) const
{
    WidgetState* state = WidgetState::find(*this);
    return state && state->attached.contains(type) ? &state->attached.at(type) : nullptr;
}

} // namespace velmo
