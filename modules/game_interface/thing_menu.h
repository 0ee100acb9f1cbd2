#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

#include <map>

namespace velmo {
class PopupMenu;
}

namespace velmo::interface {

class GameInterface;

/// What a context menu is about. Each of the things may be null.
struct MenuSubject {
    QPoint menuPosition;
    ThingPtr lookThing;
    ThingPtr useThing;
    CreaturePtr creatureThing;
};

/// An entry that another module adds to the context menu.
struct MenuHook {
    std::function<void(const MenuSubject&)> callback;
    std::function<bool(const MenuSubject&)> condition;
    QString shortcut;
};

/// The context menu of a thing or a creature.
class ThingMenu {
public:
    explicit ThingMenu(GameInterface& screen) : m_screen(screen) {}

    void display(const MenuSubject& subject);
    void addHook(const QString& category, const QString& name, MenuHook hook);
    void removeHook(const QString& category, const QString& name);
    void resetCheckpoint();

private:
    void addUseEntries(PopupMenu& menu, const ThingPtr& thing);
    void addSpecialEntries(PopupMenu& menu, int itemId);
    void addMoveEntries(PopupMenu& menu, const ThingPtr& thing);
    void addHookedEntries(PopupMenu& menu, const MenuSubject& subject) const;

    GameInterface& m_screen;
    /// By category, then by name.
    std::map<QString, std::map<QString, MenuHook>> m_hookedMenuOptions;
    Widget m_resetBox;
};

} // namespace velmo::interface
