#include "engine/ui/scrolling.h"
#include "engine/ui/widget_state.h"

#include <QQmlProperty>

#include <array>

namespace velmo {
namespace {

/// The thickness of the stock scroll bar, and a pixel more.
constexpr int ScrollBarRoom = 10;

struct EdgeProperties {
    const char* line;
    const char* anchor;
    const char* margin;
};

constexpr std::array<EdgeProperties, 6> Edges{{
    {"left", "anchors.left", "anchors.leftMargin"},
    {"right", "anchors.right", "anchors.rightMargin"},
    {"top", "anchors.top", "anchors.topMargin"},
    {"bottom", "anchors.bottom", "anchors.bottomMargin"},
    {"horizontalCenter", "anchors.horizontalCenter", "anchors.horizontalCenterOffset"},
    {"verticalCenter", "anchors.verticalCenter", "anchors.verticalCenterOffset"},
}};

const EdgeProperties& propertiesOf(Edge edge)
{
    return Edges.at(static_cast<size_t>(edge));
}

void polish(QQuickItem& item)
{
    for (QQuickItem* child : item.childItems())
        polish(*child);
    item.ensurePolished();
}

} // namespace

QRect Widget::rect() const
{
    return *this ? item()->mapRectToScene(QRectF(QPointF(), item()->size())).toRect() : QRect();
}

QPoint Widget::position() const
{
    return *this ? item()->position().toPoint() : QPoint();
}

QSize Widget::size() const
{
    return *this ? item()->size().toSize() : QSize(0, 0);
}

Widget::Self Widget::placeInsideParent(QPoint position) const
{
    if (!*this)
        return *this;
    QQuickItem* holder = item()->parentItem();
    const QSize room = (Widget(holder).size() - size()).expandedTo({0, 0});
    // A parent may keep a strip at its top free, where a bar lies over it.
    const int top = std::clamp(holder->property("topInset").toInt(), 0, room.height());
    setPosition({std::clamp(position.x(), 0, room.width()), std::clamp(position.y(), top, room.height())});

    const Action again = [self = *this, holder, position] {
        if (self && self.item()->parentItem() == holder)
            self.placeInsideParent(position);
    };
    state()->subscriptions["parent width"] = Widget(holder).watch("width", again);
    state()->subscriptions["parent height"] = Widget(holder).watch("height", again);
    return *this;
}

Widget::Self Widget::anchor(Edge edge, const Widget& target, Edge targetEdge) const
{
    if (!*this || !target)
        return *this;
    // A fill would overrule the edge, so it is taken apart into its four edges first.
    if (const auto* filled = get("anchors.fill").value<QQuickItem*>()) {
        set("anchors.fill", QVariant::fromValue<QQuickItem*>(nullptr));
        for (const Edge side : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
            set(propertiesOf(side).anchor, filled->property(propertiesOf(side).line));
    }
    const QQuickItem* other = target == parent() ? item()->parentItem() : target.item();
    return set(propertiesOf(edge).anchor, other->property(propertiesOf(targetEdge).line));
}

Widget::Self Widget::fillParent() const
{
    return *this ? breakAnchors().set("anchors.fill", QVariant::fromValue(item()->parentItem())) : *this;
}

Widget::Self Widget::breakAnchors() const
{
    if (!*this)
        return *this;
    const QPointF position = item()->position();
    const QSizeF size = item()->size();
    for (const char* whole : {"anchors.fill", "anchors.centerIn"})
        set(whole, QVariant::fromValue<QQuickItem*>(nullptr));
    for (const EdgeProperties& edge : Edges)
        QQmlProperty(item(), edge.anchor).reset();
    item()->setPosition(position);
    if (item()->size() != size)
        item()->setSize(size);
    return *this;
}

int Widget::margin(Edge edge) const
{
    return get(propertiesOf(edge).margin).toInt();
}

Widget::Self Widget::setMargin(Edge edge, int margin) const
{
    return set(propertiesOf(edge).margin, margin);
}

Widget::Self Widget::layOut() const
{
    if (*this)
        polish(*item());
    return *this;
}

Widget::Self Widget::scrollIntoView() const
{
    // Not by `parent`, which skips the scroll area inside a container such as `ScrollArea`.
    const auto areaAround = [](const Widget& inner) {
        return inner ? scrollAreaAround(Widget(inner.item()->parentItem())) : Widget();
    };
    for (Widget area = areaAround(*this); area; area = areaAround(area)) {
        // A scroll bar lies over the edge of what scrolls the other way, so it is not counted as in view.
        const auto barOver = [&area](const char* extent, int side) {
            return area.get(extent).toDouble() > side ? ScrollBarRoom : 0;
        };
        const QRect whole = area.layOut().rect();
        const QRect view =
            whole.adjusted(0, 0, -barOver("contentHeight", whole.height()), -barOver("contentWidth", whole.width()));
        const QRect own = rect();
        // When it is larger than the view, its top left corner wins.
        const auto distance = [](int before, int after) { return before < 0 ? before : std::clamp(after, 0, before); };
        scrollBy(area, {distance(own.left() - view.left(), own.right() - view.right()),
                        distance(own.top() - view.top(), own.bottom() - view.bottom())});
    }
    return *this;
}

} // namespace velmo
