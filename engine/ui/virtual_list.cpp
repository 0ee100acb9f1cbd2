/*
 * Shows a long list with few widgets, by giving rows that leave the view to other indexes.
 * `setRows` and changes of view, width, grid or spacing lead to `arrange`, which measures one
 * cell, finds the range of indexes to hold and binds the rows new to it. `m_rows` has the rows in
 * use, and `m_spare` those that `takeRow` hands out before it makes another.
 */
#include "engine/ui/virtual_list.h"

#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"

#include <QScopedValueRollback>

namespace velmo {
namespace {

/// A list this short is made whole, so that scrolling it costs nothing.
constexpr int ShortList = 24;

} // namespace

VirtualList::VirtualList()
{
    connect(this, &VirtualList::layoutChanged, this, &VirtualList::arrange);
    connect(this, &VirtualList::gridChanged, this, &VirtualList::arrange);
    connect(this, &VirtualList::spacingChanged, this, &VirtualList::arrange);
    connect(this, &QQuickItem::widthChanged, this, &VirtualList::arrange);
    connect(this, &VirtualList::currentIndexChanged, this, &VirtualList::markCurrent);
}

void VirtualList::setRows(int count, Binder bind)
{
    m_bind = std::move(bind);
    // With `m_rows` emptied, `arrange` finds each index fresh and binds it anew, even where the
    // count is unchanged.
    for (const auto& [index, row] : std::exchange(m_rows, {}))
        m_spare.push_back(row);
    const bool resized = std::exchange(m_count, count) != count;
    if (m_currentIndex >= count)
        setProperty("currentIndex", -1);
    if (m_selectable) {
        Widget(this).onMousePress([this](const MouseEvent& event) {
            const auto pressed = [&](const auto& entry) { return entry.second.rect().contains(event.position); };
            if (const auto row = std::ranges::find_if(m_rows, pressed); row != m_rows.end())
                Q_EMIT rowPressed(int(row->first));
            return false;
        });
    }
    arrange();
    if (resized)
        Q_EMIT countChanged();
}

int VirtualList::columns() const
{
    // The last column needs no spacing after it, hence the added one: width 110, cell 30 and
    // spacing 4 give 114 / 34 = 3 columns, which `cellRect` then stretches to 34 each, 38 apart.
    return m_grid && m_cell.width() > 0 ? std::max(1, int(width() + m_spacing) / (m_cell.width() + m_spacing)) : 1;
}

QRectF VirtualList::cellRect(int index) const
{
    const int across = columns();
    const int pitch = int(width() + m_spacing) / across;
    return QRectF(index % across * pitch, qreal(index / across) * (m_cell.height() + m_spacing), pitch - m_spacing,
                  m_cell.height());
}

void VirtualList::arrange()
{
    // Changing the height moves the view and may bring a scroll bar, which both lead back here.
    m_stale = true;
    // A nested call only leaves the mark, and the loop below makes another pass for it.
    if (m_arranging || !Widget(this))
        return;
    const QScopedValueRollback arranging(m_arranging, true);
    while (std::exchange(m_stale, false)) {
        // Measured once, before any binding; the minimum of 1 keeps later divisions from zero.
        if (m_count > 0 && !m_cell.isValid()) {
            m_spare.push_back(takeRow());
            m_cell = m_spare.back().layOut().size().expandedTo({1, 1});
        }
        setImplicitHeight(m_count > 0 ? cellRect(m_count - 1).bottom() : 0);

        const qreal pitch = std::max(1, m_cell.height() + m_spacing);
        const bool whole = m_count <= ShortList;
        // One line more above and up to two below: at pitch 20, a view from 100 to 160 in a long
        // single column holds rows 4 to 9.
        const int first = whole ? 0 : std::max(0, int(m_viewTop / pitch) - 1) * columns();
        const int end = whole ? m_count : std::min(m_count, (int((m_viewTop + m_viewHeight) / pitch) + 2) * columns());
        std::erase_if(m_rows, [&](const auto& entry) {
            const bool gone = entry.first < first || entry.first >= end;
            if (gone)
                m_spare.push_back(entry.second);
            return gone;
        });

        for (int index = first; index < std::min(end, m_count); ++index) {
            const bool fresh = !m_rows.contains(index);
            const Widget row = fresh ? m_rows[index] = takeRow() : m_rows[index];
            const QRect cell = cellRect(index).toRect();
            row.setPosition(cell.topLeft()).setWidth(cell.width());
            if (fresh) {
                // A row taken back from another record is bound from nothing, handlers included.
                WidgetState::dropHandlers(row);
                // The binder may itself call `setRows`, which replaces `m_bind`, so a copy runs.
                // That also is why the loop reads `m_count` again at each step.
                guarded([&, bind = m_bind] { bind(row, index); });
            }
        }
    }
    // Freed only after the last pass, so that each pass could still reuse them.
    for (const Widget& row : std::exchange(m_spare, {}))
        row.destroy();
    // A reused row still has the look of its former index.
    markCurrent();
    if (std::exchange(m_pitch, pitch()) != m_pitch)
        Q_EMIT pitchChanged();
}

Widget VirtualList::takeRow()
{
    if (m_spare.empty())
        return m_row ? Ui::of(this)->instantiate(*m_row, Widget(this)) : Widget();
    const Widget row = m_spare.front();
    m_spare.pop_front();
    return row.raise();
}

void VirtualList::markCurrent()
{
    if (!m_selectable)
        return;
    for (const auto& [index, row] : m_rows)
        row.setOn(index == m_currentIndex);
}

} // namespace velmo
