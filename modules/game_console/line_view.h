#pragma once

#include "engine/ui/widget.h"
#include "game_console/tabs.h"

#include <map>

namespace velmo::console {

class Console;
class ShapedLine;

/// Shows the current tab's lines, with labels only for those in view, and answers the mouse on them.
/// It stays at the newest line unless the player has scrolled away from it.
class LineView {
public:
    explicit LineView(Console& console) : m_console(console) {}

    void init();

private:
    /// One for each line of the current tab.
    struct Row {
        quint64 serial = 0;
        std::shared_ptr<const ShapedLine> shape;
        int top = 0;

        int bottom() const;
    };

    void wireMouse();
    void arrange();
    void placeRows();
    void drawLabels();
    void onScrolled();

    int scroll() const { return qRound(m_buffer.get("contentY").toDouble()); }
    int contentHeight() const { return m_rows.empty() ? 0 : m_rows.back().bottom(); }
    /// The first or the last row where none lies. There must be one.
    int rowAt(int y) const;
    /// From the window's coordinates into those of the rows.
    QPoint toContent(QPoint position) const { return position - m_content.rect().topLeft(); }
    /// Within the lines in view.
    Caret caretAt(QPoint position) const;

    void extendSelection(const Drag& drag);
    void clickKeyword(QPoint position);
    void openMenu(QPoint position);

    Console& m_console;
    Widget m_buffer;
    Widget m_content;
    std::vector<Row> m_rows;
    /// By the serials of their lines.
    std::map<quint64, Widget> m_labels;
    int m_width = 0;
    bool m_following = true;
    bool m_arranging = false;
};

} // namespace velmo::console
