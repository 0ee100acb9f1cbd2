/*
 * Adds the chat entries to a player's context menu. Each public function picks a text and a
 * ChatConsole operation, and addEntry ties them to a menu option. The console is looked up when
 * the menu is built and again at the click.
 */
#include "gamelib/chat_entries.h"

#include "engine/ui/popup_menu.h"
#include "gamelib/chat_console.h"
#include "gamelib/module.h"

namespace velmo {
namespace {

void addEntry(PopupMenu& menu, const Module& module, const QString& text,
              void (ChatConsole::*operation)(const QString&), const QString& name)
{
    // Without a console the entry is left out altogether.
    if (!module.service<ChatConsole>())
        return;
    // The console may be gone by the time of the click.
    menu.addOption(text, [&module, operation, name] {
        if (auto* console = module.service<ChatConsole>())
            (console->*operation)(name);
    });
}

} // namespace

void addPrivateChatEntry(PopupMenu& menu, const Module& module, const QString& name)
{
    addEntry(menu, module, module.tr("Message to %s", name), &ChatConsole::openPrivateChat, name);
}

void addOwnChannelEntries(PopupMenu& menu, const Module& module, const QString& name)
{
    addEntry(menu, module, module.tr("Invite to private chat"), &ChatConsole::inviteToOwnChannel, name);
    addEntry(menu, module, module.tr("Exclude from private chat"), &ChatConsole::excludeFromOwnChannel, name);
}

void addIgnoreEntry(PopupMenu& menu, const Module& module, const QString& name)
{
    // The list of ignored players decides which of the two opposite entries appears. With no
    // console the else branch is taken, where addEntry adds nothing.
    if (const auto* console = module.service<ChatConsole>(); console && console->isIgnored(name))
        addEntry(menu, module, module.tr("Unignore") + u' ' + name, &ChatConsole::removeIgnoredPlayer, name);
    else
        addEntry(menu, module, module.tr("Ignore") + u' ' + name, &ChatConsole::addIgnoredPlayer, name);
}

} // namespace velmo
