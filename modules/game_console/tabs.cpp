/*
 * Owns the open tabs and their lines, and tells the views what to redraw. Changes to the list or
 * the unread counts raise changed, a new current tab raises changed and then switched, and
 * linesChanged concerns the current tab alone. Selections hold line indexes, so whatever removes
 * lines also resets the selection.
 */
#include "game_console/tabs.h"

#include <QStringList>

namespace velmo::console {

Span Tab::selectedIn(int line) const
{
    const auto& [first, last] = selection;
    if (line < first.line || line > last.line)
        return {};
    return {line == first.line ? first.position : 0, line == last.line ? last.position : int(lines[line].text.size())};
}

QString Tab::selectionText() const
{
    if (selection.first == selection.second)
        return {};
    QStringList parts;
    for (int line = selection.first.line; line <= selection.second.line; ++line) {
        const Span span = selectedIn(line);
        parts << lines[line].text.mid(span.begin, span.length());
    }
    return parts.join(u'\n');
}

Tab* Tabs::find(const QString& name) const
{
    const auto found = std::ranges::find_if(
        m_tabs, [&](const auto& tab) { return tab->name.compare(name, Qt::CaseInsensitive) == 0; });
    return found != m_tabs.end() ? found->get() : nullptr;
}

Tab* Tabs::findChannel(int id) const
{
    // A tab without a channel id is equal to no number, so it is never found.
    const auto found = std::ranges::find(m_tabs, id, &Tab::channelId);
    return found != m_tabs.end() ? found->get() : nullptr;
}

int Tabs::indexOf(const Tab& tab) const
{
    // Gives the number of tabs when the tab is not among them, so callers must pass one that is.
    return int(std::ranges::find(m_tabs, &tab, &std::unique_ptr<Tab>::get) - m_tabs.begin());
}

Tab& Tabs::add(Tab tab, bool focus)
{
    if (Tab* open = find(tab.name)) {
        select(*open);
        return *open;
    }
    Tab& added = *m_tabs.emplace_back(std::make_unique<Tab>(std::move(tab)));
    // The first tab becomes current even without focus.
    if (focus || !m_current)
        select(added);
    else
        changed.raise();
    return added;
}

void Tabs::remove(const Tab& tab)
{
    // The neighbour is selected while the tab still exists: the one to the left, or to the right
    // of the first. A single tab is its own neighbour and stays current, which the next check
    // turns into none.
    if (&tab == m_current)
        selectNeighbour(indexOf(tab) == 0 ? 1 : -1);
    if (&tab == m_current)
        setCurrent(nullptr);
    m_tabs.erase(m_tabs.begin() + indexOf(tab));
    changed.raise();
}

void Tabs::clear()
{
    m_tabs.clear();
    setCurrent(nullptr);
}

void Tabs::move(const Tab& tab, const Tab& target)
{
    // Taken before the erase. Moving A onto C in A B C D gives B C A D, and moving D onto B gives
    // A D B C.
    const int to = indexOf(target);
    const auto from = m_tabs.begin() + indexOf(tab);
    auto moved = std::move(*from);
    m_tabs.erase(from);
    m_tabs.insert(m_tabs.begin() + to, std::move(moved));
    changed.raise();
}

void Tabs::select(Tab& tab)
{
    tab.unread = 0;
    if (&tab != m_current)
        setCurrent(&tab);
}

void Tabs::setCurrent(Tab* tab)
{
    m_current = tab;
    changed.raise();
    switched.raise();
}

void Tabs::selectNeighbour(int step)
{
    // Adding the count keeps the remainder from being negative: with 3 tabs, a step of -1 from
    // index 0 gives 2.
    if (m_current)
        select(*m_tabs[(indexOf(*m_current) + step + std::ssize(m_tabs)) % std::ssize(m_tabs)]);
}

void Tabs::print(Tab& tab, Line line)
{
    // Serials are shared by all tabs and are not used again, so one names a line even after its
    // index has changed.
    line.serial = ++m_lastSerial;
    tab.lines.push_back(std::move(line));
    if (std::ssize(tab.lines) > MAX_LINES) {
        // Each index falls by one when the first line goes, so the selection would cover the wrong
        // text.
        tab.selection = {};
        tab.lines.pop_front();
    }
    if (&tab != m_current) {
        ++tab.unread;
        changed.raise();
    }
    announceLines(tab);
}

void Tabs::removeLines(Tab& tab, const std::function<bool(const Line&)>& unwanted)
{
    std::erase_if(tab.lines, unwanted);
    clearSelection(tab);
}

void Tabs::clearLines(Tab& tab)
{
    tab.lines.clear();
    clearSelection(tab);
}

void Tabs::setSelection(Tab& tab, Caret from, Caret to)
{
    // Puts the carets in reading order, by line and then by position, so a drag upwards is stored
    // like one downwards.
    tab.selection = std::minmax(from, to);
    announceLines(tab);
}

void Tabs::selectAll(Tab& tab)
{
    if (!tab.lines.empty())
        setSelection(tab, {}, {int(tab.lines.size()) - 1, int(tab.lines.back().text.size())});
}

void Tabs::announceLines(const Tab& tab)
{
    // Another tab's lines are read when it becomes current, so they need no signal.
    if (&tab == m_current)
        linesChanged.raise();
}

} // namespace velmo::console
