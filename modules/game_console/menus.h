#pragma once

#include "game_console/tabs.h"

#include <QPoint>

namespace velmo::console {

class Console;

/// The right-click menus of a line and of a tab.
void processMessageMenu(Console& console, const Tab& tab, const Line& line, QPoint position);
void processChannelTabMenu(Console& console, const Tab& tab, QPoint position);

} // namespace velmo::console
