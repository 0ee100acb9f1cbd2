#include "engine/ui/popup_menu.h"

#include "engine/ui/focus.h"
#include "engine/ui/ui.h"

namespace velmo {

PopupMenu& PopupMenu::add(Option option)
{
    m_options.push_back(std::move(option));
    return *this;
}

PopupMenu& PopupMenu::addOption(const QString& text, Action action, const QString& shortcut)
{
    return add({text, std::move(action), shortcut});
}

PopupMenu& PopupMenu::addSeparator()
{
    return m_options.empty() || m_options.back().text.isEmpty() ? *this : add({});
}

Widget PopupMenu::display(Ui& ui, QPoint position, const Widget& owner) const
{
    closeAny(ui);
    // What the hook leaves out takes the separators that it would leave first, last or doubled.
    std::vector<const Option*> shown;
    for (const Option& option : m_options) {
        if (option.text.isEmpty() ? !shown.empty() && !shown.back()->text.isEmpty() : ui.menuOption(option))
            shown.push_back(&option);
    }
    while (!shown.empty() && shown.back()->text.isEmpty())
        shown.pop_back();
    if (shown.empty())
        return {};

    const Widget menu = ui.overlay().add("PopupMenu", "popupMenu").set("origin", position);
    for (const Option* option : shown) {
        if (option->text.isEmpty()) {
            menu.add("MenuSeparator");
            continue;
        }
        const Widget row = menu.add("MenuOption").setText(option->text).set("shortcut", option->shortcut);
        row.setEnabled(option->enabled).setOn(option->current).onClick([menu, action = option->action] {
            menu.destroy();
            if (action)
                action();
        });
    }
    menu["backdrop"].onMousePress([menu](const MouseEvent&) {
        menu.destroy();
        return true;
    });
    menu.onEscape([menu] { menu.destroy(); }).layOut();
    // A control that opened the menu on its release takes the focus back afterwards; the lock keeps the keys, and
    // so Escape, with the menu rather than with the window beneath it.
    auto held = std::make_shared<std::pair<Subscription, Subscription>>(ui.focus().lockInput(menu), Subscription());
    if (owner) {
        held->second = owner.watch("visible", [menu, owner] {
            if (!owner.isVisible())
                menu.destroy();
        });
    }
    menu.attach(std::move(held));
    return menu;
}

void PopupMenu::closeAny(Ui& ui)
{
    ui.overlay().find("popupMenu").destroy();
}

} // namespace velmo
