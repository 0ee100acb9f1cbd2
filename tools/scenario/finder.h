#pragma once

#include "engine/ui/ui.h"

#include <map>

namespace velmo::scenario {

/// The widgets on the screen inside `root`, top-most first.
std::vector<Widget> visibleWidgets(const Widget& root);
std::vector<Widget> visibleWidgets(Ui& ui);

/// Widgets by the window or panel that holds them, and under the name "links" all the timers, key bindings, hook links
/// and subscriptions.
using Census = std::map<QString, int>;
Census census(Ui& ui);

/// Empty for a widget without one.
QString textOf(const Widget& widget);

/// The top-most visible widget of a path: "id", "outer/inner", or with "id#2" for the second of that id
/// (and "#2" for the second child). Empty when there is none.
Widget findVisible(Ui& ui, const QString& path);
/// The same, but having none fails the step.
Widget visible(Ui& ui, const QString& path);
Widget visibleWithText(Ui& ui, const QString& text);

/// Scrolls the widget into view and gives a point at which the mouse reaches it; fails when it is covered.
QPoint reach(Ui& ui, const Widget& widget);

} // namespace velmo::scenario
