/*
 * Keeps a row for each line of the current tab, and labels for the rows in view. New lines, a
 * switch of tab and a change of size all run arrange(), which places the rows, chooses the scroll
 * position and draws the labels; scrolling by itself updates m_following and redraws. Rows stand
 * in the order of the tab's lines, so an index into m_rows is also one into Tab::lines. The mouse
 * handlers turn a window position into a row and a character, and act through Tabs, the console or
 * the line menu.
 */
#include "game_console/line_view.h"

#include "engine/ui/clipboard.h"
#include "game_console/console.h"
#include "game_console/console_label.h"
#include "game_console/menus.h"

#include <QScopedValueRollback>

namespace velmo::console {
namespace {

// The least width a line is shaped for, so a panel with a width of 0 still shapes its lines at 50.
constexpr int NarrowestLine = 50;

/// Where a selection began. It names its line by the serial, because lines come and go during the drag.
struct Anchor {
    quint64 serial = 0;
    int position = 0;
};

} // namespace

int LineView::Row::bottom() const
{
    return top + shape->size().height();
}

void LineView::init()
{
    m_buffer = m_console.consolePanel()["consoleBuffer"];
    m_content = m_buffer["consoleLines"];
    m_content.onChange("width", [this] { arrange(); });
    m_buffer.onChange("height", [this] { arrange(); }).onChange("contentY", [this] { onScrolled(); });

    ModuleScope& scope = m_console.scope();
    scope.on(m_console.tabs().linesChanged, [this] { arrange(); });
    scope.on(m_console.tabs().switched, [this] {
        // Set before arrange(), which would otherwise look for the old tab's top line among the
        // new tab's lines.
        m_following = true;
        arrange();
    });
    const auto copy = [this] {
        const QString text = m_console.getCurrentTab() ? m_console.getCurrentTab()->selectionText() : QString();
        if (!text.isEmpty())
            copyToClipboard(text);
        // Tells the key handler whether there was a selection to copy.
        return !text.isEmpty();
    };
    scope.key(m_console.consolePanel(), "Ctrl+C", copy, KeyPhase::Press);
    wireMouse();
}

void LineView::wireMouse()
{
    m_content.onMousePress([this](const MouseEvent& event) {
        if (event.button == Qt::LeftButton && !m_rows.empty())
            m_console.tabs().clearSelection(*m_console.getCurrentTab());
        return false;
    });
    m_content.onMouseRelease([this](const MouseEvent& event) {
        if (m_rows.empty())
            return true;
        if (event.button == Qt::LeftButton)
            clickKeyword(event.position);
        else if (event.button == Qt::RightButton)
            openMenu(event.position);
        return true;
    });
    m_content.onDragStart([this](Drag& drag) {
        // A finger scrolls instead.
        if (m_rows.empty() || m_console.isPhone())
            return false;
        const Caret start = caretAt(drag.origin);
        drag.payload = Anchor{m_rows[start.line].serial, start.position};
        return true;
    });
    m_content.onDragMove([this](const Drag& drag) { extendSelection(drag); });
}

// Runs in a fixed order: note the top line, rebuild the rows, set the scroll position, then draw
// for that position.
void LineView::arrange()
{
    // Setting contentY below can call onScrolled(), which must not change m_following or draw in
    // the middle of this.
    const QScopedValueRollback arranging(m_arranging, true);
    // Lines leave at the top, so a reader who has scrolled back is kept with the top line in view.
    const Row read = m_following || m_rows.empty() ? Row() : m_rows[rowAt(scroll())];
    const int offset = scroll() - read.top;
    placeRows();

    const int end = std::max(0, contentHeight() - m_buffer.height());
    const auto kept = std::ranges::find(m_rows, read.serial, &Row::serial);
    const int wanted = m_following ? end : kept != m_rows.end() ? std::min(end, kept->top + offset) : 0;
    m_buffer.set("linesHeight", contentHeight()).set("contentY", wanted);
    m_following = wanted == end;
    drawLabels();
}

void LineView::placeRows()
{
    // Shapes are taken over from the old rows by serial, so a new line costs one shaping and not
    // one for the whole tab. They were broken for one width, so a new width drops them all.
    std::vector<Row> before = std::exchange(m_rows, {});
    const int width = std::max(NarrowestLine, m_content.width());
    if (std::exchange(m_width, width) != width)
        before.clear();
    const Tab* tab = m_console.getCurrentTab();
    if (!tab)
        return;

    const auto font = m_buffer.get("font").value<QFont>();
    for (const Line& line : tab->lines) {
        // The binary search relies on serials rising down the tab: print() numbers lines upwards
        // and appends them.
        const auto known = std::ranges::lower_bound(before, line.serial, {}, &Row::serial);
        const bool isShaped = known != before.end() && known->serial == line.serial;
        m_rows.push_back(
            {line.serial, isShaped ? known->shape : std::make_shared<ShapedLine>(line, font, width), contentHeight()});
    }
}

void LineView::drawLabels()
{
    if (!m_content)
        return;
    auto stale = std::exchange(m_labels, {});
    const int top = scroll();
    const int first = m_rows.empty() ? 0 : rowAt(top);
    // One past the row under the last visible pixel. With a scroll of 40 and a height of 100 that
    // pixel is 139.
    const int end = m_rows.empty() ? 0 : rowAt(top + std::max(0, m_buffer.height() - 1)) + 1;
    for (int index = first; index < end; ++index) {
        const Row& row = m_rows[index];
        // A label whose line is still in view is moved over and filled again. What remains in
        // stale has left the view and is destroyed at the end.
        const auto kept = stale.extract(row.serial);
        auto* label = kept ? static_cast<ConsoleLabel*>(kept.mapped().item()) : new ConsoleLabel(m_content.item());
        const Tab& tab = *m_console.getCurrentTab();
        label->display(tab.lines[index], row.shape, tab.selectedIn(index));
        label->setY(row.top);
        m_labels.emplace(row.serial, Widget(label));
    }
    for (const auto& [serial, label] : stale)
        label.destroy();
}

void LineView::onScrolled()
{
    if (m_arranging)
        return;
    // One pixel of slack, as scroll() is rounded: with 500 of content and a height of 200, 299
    // already counts as the end.
    m_following = scroll() >= contentHeight() - m_buffer.height() - 1;
    drawLabels();
}

int LineView::rowAt(int y) const
{
    // Finds the first row that starts below y and steps back one. With tops 0, 14 and 42, y 20
    // gives row 1; a y above them all would give -1 and is raised to 0.
    const auto below = std::ranges::upper_bound(m_rows, y, {}, &Row::top);
    return std::max(0, int(below - m_rows.begin()) - 1);
}

Caret LineView::caretAt(QPoint position) const
{
    const QPoint point = toContent(position);
    // A drag beyond the edge picks the first or last line in view, not one that is out of sight.
    const int index = rowAt(std::clamp(point.y(), scroll(), scroll() + std::max(0, m_buffer.height() - 1)));
    return {index, m_rows[index].shape->caretAt(point - QPoint(0, m_rows[index].top))};
}

void LineView::extendSelection(const Drag& drag)
{
    const Anchor& anchor = *drag.carried<Anchor>();
    // The line may have left the tab since the drag began; the selection is then left alone.
    if (const auto row = std::ranges::find(m_rows, anchor.serial, &Row::serial); row != m_rows.end()) {
        m_console.tabs().setSelection(*m_console.getCurrentTab(), {int(row - m_rows.begin()), anchor.position},
                                      caretAt(drag.position));
    }
}

void LineView::clickKeyword(QPoint position)
{
    // Only the newest line is still the NPC's question.
    const Row& row = m_rows.back();
    const int character = row.shape->characterAt(toContent(position) - QPoint(0, row.top));
    if (const QString keyword = m_console.getCurrentTab()->lines.back().keywordAt(character); !keyword.isEmpty())
        m_console.sendMessage(keyword);
}

void LineView::openMenu(QPoint position)
{
    const Tab& tab = *m_console.getCurrentTab();
    processMessageMenu(m_console, tab, tab.lines[rowAt(toContent(position).y())], position);
}

} // namespace velmo::console
