/*
 * Turns one choice on and the others off, and shows only its page. The click handlers hold a copy
 * of the group, which keeps the shared members alive after the caller's object is gone. A click
 * reaches the `onSelect` handler; a call to `select` alone does not.
 */
#include "engine/ui/radio_group.h"

namespace velmo {

struct RadioGroup::Members {
    std::vector<std::pair<Widget, Widget>> choices;
    int selected = -1;
    std::function<void(int)> onSelect;
};

RadioGroup::RadioGroup() : m_members(std::make_shared<Members>()) {}

int RadioGroup::add(const Widget& choice, const Widget& page)
{
    const int index = static_cast<int>(m_members->choices.size());
    m_members->choices.emplace_back(choice, page.hide());
    choice.onClick([group = *this, index] {
        group.select(index);
        // Copied before the call, so the handler may replace itself through `onSelect`.
        if (const auto handler = group.m_members->onSelect)
            handler(index);
    });
    return index;
}

Widget RadioGroup::addTab(const Widget& bar, const QString& caption, const Widget& page, const QString& icon)
{
    const Widget tab = bar.add("Tab").setText(caption).setImage(icon);
    if (add(tab, page) == 0)
        select(0);
    return tab;
}

int RadioGroup::selected() const
{
    return m_members->selected;
}

void RadioGroup::select(int index) const
{
    const auto choices = m_members->choices;
    const bool valid = index >= 0 && index < std::ssize(choices);
    m_members->selected = valid ? index : -1;
    const Widget shownPage = valid ? choices[index].second : Widget();
    for (int other = 0; const auto& [choice, page] : choices) {
        choice.setOn(other++ == index);
        // Compares pages and not indexes: a page shared by choices 0 and 1 stays visible when 0 is
        // selected, instead of being hidden again at 1.
        page.setVisible(page == shownPage);
    }
}

void RadioGroup::onSelect(std::function<void(int)> handler) const
{
    m_members->onSelect = std::move(handler);
}

} // namespace velmo
