/*
 * Resolves a widget to its live item and moves through, builds and reorders the tree around it. A
 * widget may name an inner item as its content: children and setParent work inside that item, and
 * parent maps it back to the widget that owns it. Creating and destroying is left to Ui. Most
 * calls first check that the widget is alive, and do nothing or return an empty result when it is
 * not.
 */
#include "engine/core/log.h"
#include "engine/ui/focus.h"
#include "engine/ui/panel_layer.h"
#include "engine/ui/ui.h"
#include "engine/ui/virtual_list.h"
#include "engine/ui/widget_state.h"

namespace velmo {
namespace {

/// The item that holds a widget's children.
QQuickItem* contentOf(const Widget& widget)
{
    const WidgetState* state = WidgetState::find(widget);
    // The content pointer turns null when its item is destroyed, and the widget's own item serves
    // again. A dead widget gives null, so callers check first.
    return state && state->content ? state->content.data() : widget.item();
}

/// Without those that Qt puts beside the items that have a layer, to show it.
QList<QQuickItem*> ownChildren(const QQuickItem& holder)
{
    QList<QQuickItem*> children = holder.childItems();
    children.removeIf([](const QQuickItem* child) {
        return qobject_cast<const PanelLayer*>(child) || child->inherits("QQuickShaderEffectSource");
    });
    return children;
}

// Destroys the widget when the link ends, and stops being active as soon as the widget is gone by
// other means.
class Ownership : public Link {
public:
    explicit Ownership(const Widget& widget) : Link([widget] { widget.destroy(); }), m_widget(widget) {}
    bool active() const override { return Link::active() && m_widget; }

private:
    Widget m_widget;
};

} // namespace

Widget::Widget(QQuickItem* item) : m_item(item) {}

QQuickItem* Widget::item() const
{
    // A destroyed widget has left the window, with all its descendants.
    auto* item = qobject_cast<QQuickItem*>(m_item.data());
    // An item outside a window counts as gone even while its object still exists, so a widget has
    // to be in a window before calls on it take effect.
    return item && item->window() ? item : nullptr;
}

WidgetState* Widget::state() const
{
    // Creates the state on first use; WidgetState::find is the lookup that does not.
    return *this ? static_cast<WidgetState*>(qmlAttachedPropertiesObject<WidgetState>(item())) : nullptr;
}

Ui* Widget::ui() const
{
    return Ui::of(item());
}

QString Widget::id() const
{
    return *this ? m_item->objectName() : QString();
}

Widget::Self Widget::setId(const QString& id) const
{
    if (*this)
        m_item->setObjectName(id);
    return *this;
}

Widget Widget::operator[](const QString& id) const
{
    const Widget found = find(id);
    if (*this && !found)
        log::fault("Widget '%s' has no '%s'", this->id(), id);
    return found;
}

Widget Widget::find(const QString& id) const
{
    if (!*this || id.isEmpty())
        return {};
    // Searches level by level, so a match among the children wins over one deeper down. The list
    // grows during the loop, which therefore goes by index. It walks the raw child items, so parts
    // outside the content item are found as well.
    QList<QQuickItem*> queue = item()->childItems();
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName() == id)
            return Widget(queue[next]);
        queue.append(queue[next]->childItems());
    }
    return {};
}

Widget Widget::parent() const
{
    if (!*this)
        return {};
    QQuickItem* holder = item()->parentItem();
    // When the holder is the content item of a widget further up, that widget is the parent;
    // otherwise it is the holder itself.
    const Widget owner =
        WidgetState::nearest(Widget(holder), [holder](const WidgetState& state) { return state.content == holder; });
    return owner && owner != *this ? owner : Widget(holder);
}

std::vector<Widget> Widget::children() const
{
    std::vector<Widget> children;
    for (QQuickItem* child : *this ? ownChildren(*contentOf(*this)) : QList<QQuickItem*>())
        children.emplace_back(child);
    return children;
}

bool Widget::contains(const Widget& descendant) const
{
    return *this && descendant && (*this == descendant || item()->isAncestorOf(descendant.item()));
}

QStringList Widget::styleFolders() const
{
    QStringList folders;
    // The test always answers false, so the search climbs to the root and collects the folders
    // from the innermost outwards.
    WidgetState::nearest(*this, [&](const WidgetState& state) {
        if (!state.folder.isEmpty())
            folders << state.folder;
        return false;
    });
    return folders;
}

Widget Widget::add(const QString& style, const QString& id) const
{
    if (!*this)
        return {};
    const Widget child = ui()->create(style, *this, styleFolders());
    return id.isEmpty() ? child : child.setId(id);
}

void Widget::compileAhead(const QStringList& styles) const
{
    if (*this)
        ui()->compileAhead(styles, styleFolders());
}

Widget::Self Widget::setParent(const Widget& parent, int index) const
{
    // A widget contains itself, so this refuses to move it into itself as well as into a
    // descendant.
    if (!*this || !parent || contains(parent))
        return *this;
    QQuickItem* holder = contentOf(parent);
    item()->setParentItem(holder);
    // Qt keeps the visual parent and the owning parent apart; setting both makes the item's
    // lifetime follow its new holder.
    item()->setParent(holder);
    // Puts the widget last, so that the index counts among the others. With siblings A and B, the
    // order is now A, B, new; index 1 places it before B, while 2 or a negative index leaves it
    // last.
    raise();
    const auto siblings = ownChildren(*holder);
    if (index >= 0 && index < siblings.size() - 1)
        item()->stackBefore(siblings[index]);
    return *this;
}

Widget::Self Widget::clear() const
{
    // The list is a copy, so destroying children does not disturb the loop.
    for (const Widget& child : children())
        child.destroy();
    return *this;
}

void Widget::destroy() const
{
    if (*this)
        ui()->destroy(*this);
}

Widget::Self Widget::raise() const
{
    // For a dead widget both this and item() are null, so the comparison below skips the move.
    QQuickItem* last = *this ? item()->parentItem()->childItems().constLast() : nullptr;
    if (last != item())
        item()->stackAfter(last);
    return *this;
}

Widget::Self Widget::lower() const
{
    QQuickItem* first = *this ? item()->parentItem()->childItems().constFirst() : nullptr;
    if (first != item())
        item()->stackBefore(first);
    return *this;
}

std::vector<Widget> Widget::resizeChildren(const QString& style, int count) const
{
    // Rows that fit are kept and reused: going from 5 to 3 destroys the last two, going from 2 to
    // 4 adds two.
    std::vector<Widget> rows = children();
    for (; std::ssize(rows) > count; rows.pop_back())
        rows.back().destroy();
    while (std::ssize(rows) < count) {
        const Widget row = add(style);
        // Without this, a style that cannot be created would keep the loop running forever. The
        // result may then be shorter than asked.
        if (!row)
            break;
        rows.push_back(row);
    }
    return rows;
}

Widget::Self Widget::setRowBinder(int count, std::function<void(const Widget&, int)> bind) const
{
    if (auto* rows = get("rows").value<VirtualList*>())
        rows->setRows(count, std::move(bind));
    return *this;
}

Subscription Widget::ownership() const
{
    return Ticket{std::make_shared<Ownership>(*this)};
}

} // namespace velmo
