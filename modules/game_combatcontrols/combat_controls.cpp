/*
 * Keeps the combat side window and the game's combat modes in step, and stores the modes for each
 * character. Clicks on the boxes set the modes, and the change signal leads back to update, which
 * sets the boxes. The window is made anew at each game start, before saved modes are restored.
 * Walking may also switch chasing off.
 */
#include "game_combatcontrols/combat_controls.h"

#include "client_options/options.h"
#include "client_topmenu/topmenu.h"
#include "engine/world/combat.h"
#include "engine/world/walker.h"
#include "gamelib/side_window.h"

VELMO_MODULE(game_combatcontrols, velmo::combatcontrols::CombatControls)

namespace velmo::combatcontrols {
namespace {

/// From `FightOffensive` on.
constexpr std::array FightBoxes{"fightOffensiveBox", "fightBalancedBox", "fightDefensiveBox"};

/// An unknown number counts as defensive.
FightMode toFightMode(int number)
{
    // Saved or received numbers pass through here before they become a box index, so the index
    // always falls on one of the three boxes.
    return number == FightOffensive || number == FightBalanced ? FightMode(number) : FightDefensive;
}

} // namespace

void CombatControls::init()
{
    m_button =
        module<topmenu::TopMenu>().addGameButton(scope(), {"combatControlsButton", tr("Combat Controls"),
                                                           "/images/topbuttons/combatcontrols", [this] { toggle(); }});
    m_button.hide();
    scope().on(game().combat().changed, [this] { update(); });
    scope().on(game().walker().walked, [this](Direction) { check(); });
    scope().on(game().walker().autoWalkStarted, [this](Position) { check(); });
    scope().onGameStart([this] { online(); });
    scope().onGameEnd([this] { offline(); });
}

void CombatControls::createWindow()
{
    Combat& combat = game().combat();
    m_window = createSideWindow(*this, gameScope(), "combatcontrols", m_button);
    // The group is emptied first, as it would otherwise still hold the boxes of the previous
    // game's window.
    m_fightModes = {};
    for (const char* id : FightBoxes)
        m_fightModes.add(m_window[id]);
    m_fightModes.onSelect([&combat](int index) {
        // The index counts from FightOffensive, so the order of FightBoxes must match the enum. A
        // mode already in force is not set again.
        if (const FightMode mode = toFightMode(FightOffensive + index); mode != combat.modes().fightMode)
            combat.setFightMode(mode);
    });
    m_window["chaseModeBox"].onToggle([&combat](bool on) { combat.setChaseMode(on ? ChaseOpponent : DontChase); });
    // The box means the opposite of the mode: checked turns safe fight off. update() inverts it in
    // the same way, and the two must change together.
    m_window["safeFightBox"].onToggle([&combat](bool on) { combat.setSafeFight(!on); });
}

void CombatControls::update()
{
    // Mode changes are watched from init on, so one can arrive while there is no window.
    if (!m_window)
        return;
    const CombatModes& modes = game().combat().modes();
    m_fightModes.select(toFightMode(modes.fightMode) - FightOffensive);
    m_window["chaseModeBox"].setChecked(modes.chaseMode == ChaseOpponent);
    m_window["safeFightBox"].setChecked(!modes.safeFight);
}

// Runs on each step and at the start of an auto walk. With the option on, moving while chasing an
// attacked creature ends the chase, so that the two do not pull the player different ways.
void CombatControls::check()
{
    const bool chasing = game().attackedCreature() && game().combat().modes().chaseMode == ChaseOpponent;
    if (chasing && module<options::Options>().isOn("autoChaseOverride"))
        game().combat().setChaseMode(DontChase);
}

void CombatControls::online()
{
    createWindow();
    // A character with nothing saved keeps the modes already in force. In a saved entry, a missing
    // safe fight value counts as on.
    if (const QJsonObject saved = settings().node(characterKey()); !saved.isEmpty()) {
        Combat& combat = game().combat();
        combat.setFightMode(toFightMode(saved["fightMode"].toInt()));
        combat.setChaseMode(saved["chaseMode"].toInt() == ChaseOpponent ? ChaseOpponent : DontChase);
        combat.setSafeFight(saved["safeFight"].toBool(true));
    }
    // Needed even when nothing was restored, since the new window's boxes would otherwise wait for
    // the next mode change.
    update();
}

void CombatControls::offline()
{
    // Without a local player nothing is written, so the modes saved earlier stay as they were.
    if (!game().localPlayer())
        return;
    const auto [fightMode, chaseMode, safeFight] = game().combat().modes();
    settings().set(characterKey(),
                   QJsonObject{{"fightMode", fightMode}, {"chaseMode", chaseMode}, {"safeFight", safeFight}});
}

} // namespace velmo::combatcontrols
