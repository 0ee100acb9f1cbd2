/*
 * Finds the widgets that steps name, by walking the tree of Qt Quick items. A path is followed
 * part by part: `matches` lists the visible candidates for one part, top-most first, and `follow`
 * looks for the rest of the path inside each. `reach` turns a widget into a point where the mouse
 * really hits it. `census` walks the tree too, but counts hidden items as well.
 */
#include "tools/scenario/finder.h"

#include "engine/ui/mouse.h"
#include "tools/scenario/steps.h"

#include <QQuickItem>

namespace velmo::scenario {
namespace {

void collect(QQuickItem* item, std::vector<Widget>& widgets)
{
    // Siblings with the same `z` are painted in list order, the later ones on top, so the sort has
    // to be stable. A (z 0), B (z 1) and C (z 0) are sorted to A, C, B and visited as B, C, A.
    // Children are added before their parent, on which they lie.
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        // A hidden item takes its whole subtree out of the search.
        if (child->isVisible()) {
            collect(child, widgets);
            widgets.emplace_back(child);
        }
    }
}

std::vector<Widget> matches(const Widget& root, const QString& name)
{
    // "ok#2" has the id "ok" and the number 2. In "#2" the id is empty, and then only direct
    // children count instead of all widgets further in.
    const QString id = name.section(u'#', 0, 0);
    std::vector<Widget> found = id.isEmpty() ? root.children() : visibleWidgets(root);
    std::erase_if(found,
                  [&](const Widget& widget) { return !widget.isVisible() || (!id.isEmpty() && widget.id() != id); });
    if (!name.contains(u'#'))
        return found;
    // Numbered in reading order.
    std::ranges::stable_sort(found, {},
                             [](const Widget& widget) { return std::pair(widget.rect().y(), widget.rect().x()); });
    // Numbers start at 1. Widgets at x, y of (50, 10), (5, 40) and (5, 10) are numbered (5, 10),
    // (50, 10), (5, 40). Text that is no number becomes 0 and so matches nothing.
    const int number = name.section(u'#', 1).toInt();
    return number >= 1 && number <= std::ssize(found) ? std::vector{found[number - 1]} : std::vector<Widget>();
}

Widget follow(const Widget& root, const QStringList& names)
{
    if (names.isEmpty())
        return root;
    // If the top-most "outer" holds no "inner", the next "outer" is tried, so a covering widget of
    // the same id does not hide the right one.
    for (const Widget& candidate : matches(root, names.first())) {
        if (const Widget found = follow(candidate, names.mid(1)))
            return found;
    }
    return {};
}

QString describe(Widget widget)
{
    // Gives the ids from the outermost widget inwards and leaves out widgets without one.
    QStringList ids;
    for (; widget; widget = widget.parent()) {
        if (!widget.id().isEmpty())
            ids.prepend(widget.id());
    }
    return ids.isEmpty() ? "nothing" : ids.join(u'/');
}

void countWidgets(const QQuickItem& item, const QString& path, int depth, Census& census)
{
    // Only named items add to the path and the depth. An unnamed item counts for its nearest named
    // ancestor, and whatever lies below four named levels counts for the fourth, which keeps the
    // list short.
    constexpr int NamedLevels = 4;
    const bool named = depth < NamedLevels && !item.objectName().isEmpty();
    const QString own = named ? path + u'/' + item.objectName() : path;
    ++census[own];
    for (const QQuickItem* child : item.childItems())
        countWidgets(*child, own, depth + named, census);
}

} // namespace

Census census(Ui& ui)
{
    Census counts{{"links", Link::activeCount()}};
    countWidgets(*ui.root().parent().item(), {}, 0, counts);
    return counts;
}

std::vector<Widget> visibleWidgets(const Widget& root)
{
    std::vector<Widget> widgets;
    if (root)
        collect(root.item(), widgets);
    return widgets;
}

std::vector<Widget> visibleWidgets(Ui& ui)
{
    return visibleWidgets(ui.root().parent());
}

QString textOf(const Widget& widget)
{
    return widget.item()->property("text").toString();
}

Widget findVisible(Ui& ui, const QString& path)
{
    return follow(ui.root().parent(), path.split(u'/'));
}

Widget visible(Ui& ui, const QString& path)
{
    const Widget widget = findVisible(ui, path);
    if (!widget)
        fail(ui.root().find(path.section(u'/', -1)) ? "'%s' is not visible" : "there is no widget '%s'", path);
    return widget;
}

Widget visibleWithText(Ui& ui, const QString& text)
{
    for (const Widget& widget : visibleWidgets(ui)) {
        if (textOf(widget) == text)
            return widget;
    }
    fail("no visible widget has that text");
}

QPoint reach(Ui& ui, const Widget& widget)
{
    // Scrolling moves the widget, so its rectangle is read only after the interface has settled.
    widget.scrollIntoView();
    ui.settle();
    // Only the part inside the window counts: a widget 60 wide that starts at x = -20 is hit at x
    // = 20, the middle of the 40 that can be seen.
    const QRect area = widget.rect() & ui.root().rect();
    if (area.isEmpty())
        fail("'%s' has no size or lies outside the window", describe(widget));
    const QPoint point = QRectF(area).center().toPoint();
    const Widget hit = ui.mouse().widgetAt(point);
    // A label lets the mouse through to the row or button that it lies on.
    if (!widget.contains(hit) && !(widget.isPhantom() && hit.contains(widget)))
        fail("the mouse reaches '%s' there", describe(hit));
    return point;
}

} // namespace velmo::scenario
