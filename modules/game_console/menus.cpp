/*
 * Builds the right-click menus of a line and of a tab, entry by entry, and hands the popup to the
 * console's scope. The tab and the line are references that hold only while the menu is built,
 * whereas its entries run later. Each entry therefore keeps copies of the names, texts or lines it
 * needs, and one that works on a tab finds it again by name.
 */
#include "game_console/menus.h"

#include "engine/ui/clipboard.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/violations.h"
#include "engine/world/vips.h"
#include "game_console/console.h"
#include "game_console/transcript.h"
#include "gamelib/chat_entries.h"

namespace velmo::console {
namespace {

// Reached by name through Console::call(), both to ask for access and to open its window.
constexpr auto RuleViolationModule = "game_ruleviolation";

/// The server may close the tab while its menu is open.
Action onTab(Console& console, const Tab& tab, std::function<void(Tab&)> action)
{
    return [&console, name = tab.name, action = std::move(action)] {
        if (Tab* open = console.getTab(name))
            action(*open);
    };
}

void addPlayerEntries(PopupMenu& menu, Console& console, const QString& name)
{
    Vips& vips = console.game().vips();
    addPrivateChatEntry(menu, console, name);
    // The entry is offered just for a name that is not on the list when the menu opens.
    if (!vips.hasVip(name))
        menu.addOption(console.tr("Add to VIP list"), [&vips, name] { vips.add(name); });
    if (console.hasOwnPrivateTab())
        addOwnChannelEntries(menu.addSeparator(), console, name);
    addIgnoreEntry(menu, console, name);
    menu.addSeparator();
}

void addSpeakerEntries(PopupMenu& menu, Console& console, const Line& line)
{
    // The player's own lines get no entries for chatting with or ignoring the speaker, but the
    // name can still be copied.
    if (line.speaker != console.game().characterName())
        addPlayerEntries(menu, console, line.speaker);
    // A call that gives no result counts as no access.
    if (console.call(RuleViolationModule, "hasWindowAccess").value_or(false).toBool()) {
        // The line is captured by value, because a full tab drops its oldest line with each new
        // one, even while the menu is open.
        menu.addOption(console.tr("Rule Violation"), [&console, line] {
            console.call(RuleViolationModule, "show", {line.speaker, line.statement()});
        });
        menu.addSeparator();
    }
    menu.addOption(console.tr("Copy name"), std::bind_front(copyToClipboard, line.speaker));
}

// For a line in the violations tab that has a speaker. Both entries find the request by the
// speaker's name; processing also passes on the text of the line.
void addRequestEntries(PopupMenu& menu, Console& console, const Line& line)
{
    menu.addSeparator();
    menu.addOption(console.tr("Process") + u' ' + line.speaker,
                   [&console, line] { console.channels().processViolation(line.speaker, line.text); });
    menu.addOption(console.tr("Remove") + u' ' + line.speaker,
                   [&console, line] { console.game().violations().close(line.speaker); });
}

void display(const PopupMenu& menu, Console& console, QPoint position)
{
    console.scope().own(menu.display(console.ui(), position));
}

} // namespace

void processMessageMenu(Console& console, const Tab& tab, const Line& line, QPoint position)
{
    PopupMenu menu;
    if (!line.speaker.isEmpty())
        addSpeakerEntries(menu, console, line);
    // The text is taken when the menu opens, so "Copy" still gives it if a new line clears the
    // selection in the meantime.
    if (const QString selected = tab.selectionText(); !selected.isEmpty())
        menu.addOption(console.tr("Copy"), std::bind_front(copyToClipboard, selected), "(Ctrl+C)");
    menu.addOption(console.tr("Copy message"), std::bind_front(copyToClipboard, line.text));
    menu.addOption(console.tr("Select all"), onTab(console, tab, std::bind_front(&Tabs::selectAll, &console.tabs())));
    if (tab.violations && !line.speaker.isEmpty())
        addRequestEntries(menu, console, line);
    display(menu, console, position);
}

void processChannelTabMenu(Console& console, const Tab& tab, QPoint position)
{
    PopupMenu menu;
    if (!tab.permanent)
        menu.addOption(console.tr("Close"), [&console, name = tab.name] { console.removeTab(name); }).addSeparator();
    // Clearing and saving are offered on the current tab alone, so a right click on another tab
    // has at most "Close".
    if (&tab == console.getCurrentTab()) {
        menu.addOption(console.tr("Clear Messages"),
                       onTab(console, tab, std::bind_front(&Tabs::clearLines, &console.tabs())));
        menu.addOption(console.tr("Save Messages"),
                       onTab(console, tab, std::bind_front(saveMessages, std::ref(console))));
    }
    display(menu, console, position);
}

} // namespace velmo::console
