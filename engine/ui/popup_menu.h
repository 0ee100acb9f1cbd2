#pragma once

#include "engine/ui/widget.h"

namespace velmo {

/// A menu is first described and then displayed. One shows at a time and holds the keys while it does; a
/// choice, Escape, a press beside it, the end of the game and the hiding of the window it belongs to close it.
class PopupMenu {
public:
    struct Option {
        /// Without a text, it is a separator.
        QString text;
        Action action;
        /// A hint at the right edge, such as "(Ctrl)".
        QString shortcut;
        bool enabled = true;
        bool current = false;
    };

    PopupMenu& add(Option option);
    PopupMenu& addOption(const QString& text, Action action, const QString& shortcut = {});
    /// None is shown first, last or after another.
    PopupMenu& addSeparator();

    const std::vector<Option>& options() const { return m_options; }

    /// A menu without options shows nothing. Given an owner, the menu closes when that hides.
    Widget display(Ui& ui, QPoint position, const Widget& owner = {}) const;
    static void closeAny(Ui& ui);

private:
    std::vector<Option> m_options;
};

} // namespace velmo
