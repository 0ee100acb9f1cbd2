/*
 * Turns mouse releases on the map and on item slots into looking, using, attacking, greeting,
 * walking or opening the menu. Both sources build one action and send it through the screen's
 * hook, whose default comes back to the processing here. That tries the classic or the modern
 * control scheme first, then the rules common to both, and last greeting and walking. Each source
 * keeps a mark, so that the second release of a two-button click does nothing more.
 */
#include "game_interface/mouse_actions.h"

#include "client_options/options.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/mouse.h"
#include "engine/world/containers.h"
#include "engine/world/walker.h"
#include "game_interface/game_interface.h"

#include <QRandomGenerator>

namespace velmo::interface {
namespace {

constexpr int maxDistanceToGreetingNpc = 3;
constexpr std::array focusGreetWords{"hi", "hello"};

bool isLeftOrRight(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton;
}

/// One of the two buttons went up while the other is still down.
bool isChord(const Mouse& mouse, Qt::MouseButton released)
{
    return isLeftOrRight(released) && mouse.isDown(released == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton);
}

/// Whom the click would attack; the player is nobody's target.
CreaturePtr victimOf(const MouseAction& action)
{
    for (const CreaturePtr& creature : {action.attackCreature, action.creatureThing}) {
        if (creature && !creature->isLocalPlayer() && creature->position.z == action.autoWalkPos.z)
            return creature;
    }
    return nullptr;
}

} // namespace

void MouseActions::init()
{
    m_screen.map()
        .onMousePress([this](const MouseEvent& event) {
            // A release counts only if its press hit the map itself and not a widget on top of it.
            // The press is reported as unhandled, so others can still act on it.
            m_allowNextRelease = event.target == m_screen.map();
            return false;
        })
        .onMouseRelease([this](const MouseEvent& event) { return onMapRelease(event); });
    m_screen.scope().wrap(
        m_screen.ui().itemBehaviour().release,
        [this](const auto&, const auto& slot, const auto& event) { return onSlotRelease(slot, event); });
}

bool MouseActions::isClassic() const
{
    return m_screen.module<options::Options>().isOn("classicControl");
}

bool MouseActions::onMapRelease(const MouseEvent& event)
{
    const auto player = m_screen.game().localPlayer();
    const Position place = m_screen.map().positionAt(event.position);
    if (!m_allowNextRelease || !player || !place.isValid())
        return false;

    const int floors = place.z - player->position.z;
    // Shifts the clicked place to the player's floor, one tile in x and y for each floor between.
    // With the player on z 7, a click on (100, 100, 5) gives floors = -2 and so the walk position
    // (98, 98, 7).
    MouseAction action{event.position, event.button, place.translated(floors, floors, -floors)};
    const Map& map = m_screen.game().map();
    if (const Tile* tile = map.tile(place)) {
        action.lookThing = tile->topLookThing();
        action.useThing = tile->topUseThing();
        action.creatureThing = tile->topCreature();
    }
    if (const Tile* tile = map.tile(action.autoWalkPos))
        action.attackCreature = tile->topCreature();

    const bool handled = m_screen.processMouseAction(action);
    // After a handled release the next one is ignored until a new press. Without this, letting go
    // of the second button after a two-button look could also start a walk.
    m_allowNextRelease = !handled;
    return handled;
}

bool MouseActions::onSlotRelease(const ItemWidget& slot, const MouseEvent& event)
{
    // The mark is cleared by whichever slot release comes next, but only a release on the marked
    // slot is swallowed.
    if (std::exchange(m_cancelNextRelease, {}) == slot)
        return true;
    const ItemPtr item = slot.isVirtual() ? nullptr : slot.shownItem();
    if (!item || !slot.rect().contains(event.position))
        return false;
    if (isClassic() && isChord(m_screen.ui().mouse(), event.button)) {
        m_screen.game().look(item);
        m_cancelNextRelease = slot;
        return true;
    }
    // The walk position stays empty, so a click on a slot can never start a walk. The item is both
    // what is looked at and what is used.
    return m_screen.processMouseAction({event.position, event.button, {}, item, item});
}

bool MouseActions::process(const MouseAction& action)
{
    Qt::KeyboardModifiers modifiers = m_screen.ui().keys().modifiers();
    if (m_screen.isPhone())
        modifiers.setFlag(Qt::AltModifier, false);
    if (isLeftOrRight(action.mouseButton)
        && (isClassic() ? applyClassic(action, modifiers) : applyModern(action, modifiers)))
        return true;

    // Reached only when the control scheme did not take the click. In modern control a plain right
    // click on an NPC has already opened the menu, while a plain left click gets here and greets.
    if (action.creatureThing && action.creatureThing->isNpc()) {
        greet(*action.creatureThing);
        return true;
    }
    Walker& walker = m_screen.game().walker();
    // A walk under way stops even if the click starts no new one. Only a plain left click with a
    // valid position sets out again.
    walker.stopAutoWalk();
    if (!action.autoWalkPos.isValid() || modifiers || action.mouseButton != Qt::LeftButton)
        return false;
    walker.autoWalk(action.autoWalkPos);
    return true;
}

bool MouseActions::applyModern(const MouseAction& action, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers && action.mouseButton == Qt::RightButton)
        openMenu(action);
    else if (action.useThing && modifiers == Qt::ControlModifier)
        use(action.useThing);
    else
        return applyShared(action, modifiers);
    return true;
}

bool MouseActions::applyClassic(const MouseAction& action, Qt::KeyboardModifiers modifiers)
{
    const bool chord = isChord(m_screen.ui().mouse(), action.mouseButton);
    // A plain right click attacks if there is a victim and uses the thing otherwise. Two-button
    // clicks are kept out, so that they reach the look below. Ctrl opens the menu here, whereas in
    // modern control it uses the thing.
    if (action.useThing && !modifiers && action.mouseButton == Qt::RightButton && !chord) {
        const CreaturePtr victim = victimOf(action);
        victim ? m_screen.game().attack(victim) : use(action.useThing);
    } else if (action.lookThing && chord) {
        m_screen.game().look(action.lookThing);
    } else if (action.useThing && modifiers == Qt::ControlModifier) {
        openMenu(action);
    } else {
        return applyShared(action, modifiers);
    }
    return true;
}

bool MouseActions::applyShared(const MouseAction& action, Qt::KeyboardModifiers modifiers)
{
    // Shift must be the only modifier, while Alt may be held with others: Shift and Alt together
    // attack if there is a victim.
    if (action.lookThing && modifiers == Qt::ShiftModifier)
        m_screen.game().look(action.lookThing);
    else if (const CreaturePtr victim = victimOf(action); victim && modifiers.testFlag(Qt::AltModifier))
        m_screen.game().attack(victim);
    else
        return false;
    return true;
}

void MouseActions::openMenu(const MouseAction& action)
{
    m_screen.createThingMenu(action.menuPosition, action.lookThing, action.useThing, action.creatureThing);
}

void MouseActions::use(const ThingPtr& thing)
{
    Game& game = m_screen.game();
    // The container test comes first, so a container that is also marked as multi-use is opened
    // and asks for no target.
    if (thing->has(ThingAttr::Container))
        game.containers().open(thing, game.containers().holding(thing));
    else if (thing->has(ThingAttr::MultiUse))
        m_screen.startUseWith(thing);
    else
        game.use(thing);
}

void MouseActions::greet(const Creature& npc)
{
    const auto player = m_screen.game().localPlayer();
    if (!player)
        return;
    // The limit is included: at distance 3 the NPC is greeted with a randomly chosen word, at 4
    // the player gets the message.
    if (int(player->position.distance(npc.position)) <= maxDistanceToGreetingNpc)
        m_screen.game().talk(focusGreetWords[QRandomGenerator::global()->bounded(int(focusGreetWords.size()))]);
    else
        m_screen.call("game_textmessage", "displayFailureMessage", {m_screen.tr("You are too far away.")});
}

} // namespace velmo::interface
