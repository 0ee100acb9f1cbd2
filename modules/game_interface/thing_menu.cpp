/*
 * Builds the context menu for whatever was clicked. display() adds the entries section by section,
 * each depending on which things the subject holds, then those hooked in by other modules, and
 * shows the result at the clicked point. An entry's action runs later, when the player picks it,
 * so it keeps its own copy of the thing it acts on. Hooks stay registered from one menu to the
 * next.
 */
#include "game_interface/thing_menu.h"

#include "engine/ui/popup_menu.h"
#include "engine/world/containers.h"
#include "game_interface/creature_entries.h"
#include "game_interface/game_interface.h"

namespace velmo::interface {
namespace {

constexpr int CheckpointRegister = 29780;
constexpr int Carpet = 36645;
constexpr int Checkpoints = 10;

// Rebuilds the menu from captions and actions alone, which drops the shortcut hints.
PopupMenu withoutShortcuts(const PopupMenu& menu)
{
    PopupMenu plain;
    for (const PopupMenu::Option& option : menu.options())
        plain.addOption(option.text, option.action);
    return plain;
}

} // namespace

void ThingMenu::display(const MenuSubject& subject)
{
    Game& game = m_screen.game();
    if (!game.isOnline())
        return;
    PopupMenu menu;
    // Copying the pointer into the action keeps the thing alive until the menu is used.
    if (const ThingPtr thing = subject.lookThing)
        menu.addOption(
            m_screen.tr("Look"), [&game, thing] { game.look(thing); }, "(Shift)");
    if (subject.useThing)
        addUseEntries(menu, subject.useThing);
    if (subject.lookThing)
        addMoveEntries(menu, subject.lookThing);
    if (subject.creatureThing)
        addCreatureEntries(m_screen, menu, subject.creatureThing);
    addHookedEntries(menu, subject);
    // This comes after the hooked entries so that their shortcut hints go too.
    if (m_screen.isClassicControl() || m_screen.isPhone())
        menu = withoutShortcuts(menu);
    menu.display(m_screen.ui(), subject.menuPosition);
}

void ThingMenu::addUseEntries(PopupMenu& menu, const ThingPtr& thing)
{
    Game& game = m_screen.game();
    const bool container = thing->has(ThingAttr::Container);
    // Container wins over MultiUse: a thing with both attributes reads "Open".
    const char* const caption = container ? "Open" : thing->has(ThingAttr::MultiUse) ? "Use with ..." : "Use";
    menu.addOption(
        m_screen.tr(caption), [this, thing] { m_screen.useThing(thing); }, "(Ctrl)");
    // The entry needs a container that holds this one, so a bag lying on the ground offers just
    // "Open".
    if (container && game.containers().holding(thing))
        menu.addOption(m_screen.tr("Open in new window"), [&game, thing] { game.containers().open(thing); });
    if (thing->has(ThingAttr::Rotateable))
        menu.addOption(m_screen.tr("Rotate"), [&game, thing] { game.rotate(thing); });
    if (const ItemPtr item = thing->asItem())
        addSpecialEntries(menu, item->id());
}

void ThingMenu::addSpecialEntries(PopupMenu& menu, int itemId)
{
    Game& game = m_screen.game();
    if (itemId == CheckpointRegister) {
        for (int number = 1; number <= Checkpoints; ++number) {
            // The number is captured by value, since the loop goes on before an entry is picked:
            // the third entry says "#checkpoint 3".
            menu.addOption(m_screen.tr("Teleportar para checkpoint #%d", number),
                           [&game, number] { game.talk(format("#checkpoint %d", number)); });
        }
        menu.addOption(m_screen.tr("Resetar checkpoints"), [this] { resetCheckpoint(); });
    } else if (itemId == Carpet) {
        menu.addOption(m_screen.tr("Recolher tapete"), [&game] { game.talk("#carpetsystem"); });
    }
}

void ThingMenu::addMoveEntries(PopupMenu& menu, const ThingPtr& thing)
{
    const ItemPtr item = thing->asItem();
    // Creatures have nothing to add here.
    if (!item)
        return;
    if (item->has(ThingAttr::Pickupable) && !item->has(ThingAttr::NotMoveable))
        menu.addSeparator().addOption(m_screen.tr("Trade with ..."), [this, item] { m_screen.startTradeWith(item); });
    Containers& containers = m_screen.game().containers();
    // Moving up needs a level above: an item in an outermost container, or in none, gets no such
    // entry. The whole stack is moved.
    if (const ContainerPtr container = containers.holding(item); container && container->hasParent)
        menu.addOption(m_screen.tr("Move up"), [&containers, item] { containers.moveToParent(item, item->count()); });
}

void ThingMenu::addHookedEntries(PopupMenu& menu, const MenuSubject& subject) const
{
    // The maps are sorted, so categories and names appear in key order, whatever the order in
    // which they were added.
    for (const auto& [category, hooks] : m_hookedMenuOptions) {
        menu.addSeparator();
        for (const auto& [name, hook] : hooks) {
            // The condition is called without a test, so a hook must bring one; an empty
            // std::function would throw.
            if (hook.condition(subject))
                menu.addOption(
                    name, [callback = hook.callback, subject] { callback(subject); }, hook.shortcut);
        }
    }
}

void ThingMenu::addHook(const QString& category, const QString& name, MenuHook hook)
{
    // A second hook with the same category and name replaces the first.
    m_hookedMenuOptions[category][name] = std::move(hook);
}

void ThingMenu::removeHook(const QString& category, const QString& name)
{
    // An empty name removes the whole category. An unknown category or name is ignored.
    if (name.isEmpty())
        m_hookedMenuOptions.erase(category);
    else if (const auto hooks = m_hookedMenuOptions.find(category); hooks != m_hookedMenuOptions.end())
        hooks->second.erase(name);
}

void ThingMenu::resetCheckpoint()
{
    // One question at a time: while the box exists, a further request does nothing.
    if (m_resetBox)
        return;
    m_resetBox = m_screen.gameScope().confirm(
        m_screen.tr("Checkpoint Console"),
        m_screen.tr("Voce deseja mesmo resetar todos os checkpoints?\nPara registrar novos checkpoints voce tera\nque "
                    "comprar novos 'checkpoint register'."),
        [this] { m_screen.game().talk("#checkpoint reset"); });
}

} // namespace velmo::interface
