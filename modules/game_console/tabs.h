#pragma once

#include "engine/core/event.h"
#include "game_console/line.h"

#include <deque>
#include <optional>

namespace velmo::console {

inline constexpr int MAX_LINES = 100;
inline constexpr QLatin1String NpcTabName("NPCs");

/// A place between two characters of a tab's lines.
struct Caret {
    int line = 0;
    int position = 0;

    auto operator<=>(const Caret&) const = default;
};

struct Tab {
    QString name;
    std::optional<int> channelId;
    /// "Default" and "Server Log", which cannot be closed.
    bool permanent = false;
    bool npcChat = false;
    /// The game masters' "Rule Violations".
    bool violations = false;
    /// Of a game master's tab for one reporter.
    QString violationChatName;
    /// Nothing more is printed into it.
    bool locked = false;
    /// The lines that came since it was last selected.
    int unread = 0;

    std::deque<Line> lines;
    /// In reading order; the two are equal when nothing is selected.
    std::pair<Caret, Caret> selection;

    Span selectedIn(int line) const;
    QString selectionText() const;
};

/// The open tabs, in the order of the bar. Names are compared without regard to case.
class Tabs {
public:
    const std::vector<std::unique_ptr<Tab>>& all() const { return m_tabs; }
    /// Each is null when there is none.
    Tab* current() const { return m_current; }
    Tab* find(const QString& name) const;
    Tab* findChannel(int id) const;

    /// A tab that is open already is selected, whatever `focus` says.
    Tab& add(Tab tab, bool focus);
    void remove(const Tab& tab);
    void clear();
    /// Puts `tab` where `target` stands.
    void move(const Tab& tab, const Tab& target);
    void select(Tab& tab);
    /// Goes round at either end.
    void selectNeighbour(int step);

    void print(Tab& tab, Line line);
    void removeLines(Tab& tab, const std::function<bool(const Line&)>& unwanted);
    void clearLines(Tab& tab);

    void setSelection(Tab& tab, Caret from, Caret to);
    void clearSelection(Tab& tab) { setSelection(tab, {}, {}); }
    void selectAll(Tab& tab);

    /// What the bar shows has changed.
    Event<> changed;
    /// Another tab has become the current one, or none.
    Event<> switched;
    /// The current tab's lines or their selection have changed.
    Event<> linesChanged;

private:
    int indexOf(const Tab& tab) const;
    void setCurrent(Tab* tab);
    void announceLines(const Tab& tab);

    std::vector<std::unique_ptr<Tab>> m_tabs;
    Tab* m_current = nullptr;
    quint64 m_lastSerial = 0;
};

} // namespace velmo::console
