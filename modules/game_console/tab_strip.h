#pragma once

#include "engine/ui/widget.h"
#include "game_console/tabs.h"

namespace velmo::console {

class Console;

/// Shows the tabs in the bar, and lets the player select and order them.
class TabStrip {
public:
    explicit TabStrip(Console& console) : m_console(console) {}

    void init();
    void setMovable(bool movable) { m_movable = movable; }

private:
    void draw();
    void drawTab(const Widget& button, Tab& tab);

    Console& m_console;
    Widget m_bar;
    Widget m_closeButton;
    Widget m_selected;
    bool m_movable = true;
};

} // namespace velmo::console
