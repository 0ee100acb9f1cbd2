#pragma once

class QString;

namespace velmo {

class Module;
class PopupMenu;

/// What the menus of the map, the chat and the VIP list offer for a player. Without the chat console, nothing.
void addPrivateChatEntry(PopupMenu& menu, const Module& module, const QString& name);
void addOwnChannelEntries(PopupMenu& menu, const Module& module, const QString& name);
void addIgnoreEntry(PopupMenu& menu, const Module& module, const QString& name);

} // namespace velmo
