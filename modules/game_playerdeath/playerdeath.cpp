/*
 * Reports the player's death and offers the way back into the game. A death signal is first stored
 * in the data kept for the running game, then goes through display, which writes a short message
 * and opens the window with text built from the death's type and penalty. After a reload, init
 * finds the player still dead and opens the window from the stored values, without the short
 * message.
 */
#include "game_playerdeath/playerdeath.h"

#include "client_entergame/entergame.h"
#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/constants.h"

VELMO_MODULE(game_playerdeath, velmo::playerdeath::PlayerDeath)

namespace velmo::playerdeath {
namespace {

constexpr int FullPenalty = 100;

/// The last death of this game, which the window shows again after a reload.
struct LastDeath {
    int type = int(DeathType::Regular);
    // The defaults describe a regular death at full penalty, whose text has no line about a
    // reduction.
    int penalty = FullPenalty;
};

// The penalty is the percentage still paid, so 70 reads as "reduced by 30%". A blessed death
// ignores it, and a type other than these two gives an empty text.
QString deathText(DeathType type, int penalty)
{
    QString fate;
    if (type == DeathType::Blessed) {
        fate = " into this world\n\nThis death penalty has been reduced by 100%\n"
               "because you are blessed with the Adventurer's Blessing";
    } else if (type == DeathType::Regular) {
        fate = "\ninto this world in exchange for a small sacrifice";
        if (penalty != FullPenalty)
            fate += format("\n\nThis death penalty has been reduced by %d%%\nbecause it was an unfair fight.",
                           FullPenalty - penalty);
    } else {
        return {};
    }
    return "Alas! Brave adventurer, you have met a sad fate.\nBut do not despair, for the gods will bring you back"
           + fate + "\n\nSimply click on Ok to resume your journeys!";
}

} // namespace

void PlayerDeath::init()
{
    scope().on(game().died, [this](int deathType, int penalty) {
        *game().keptForGame<LastDeath>() = {deathType, penalty};
        display(deathType, penalty);
    });
    // A reload must not leave a dead player without buttons, nor change what the window says.
    if (const auto player = game().localPlayer(); player && player->dead)
        gameScope().defer([this] {
            const LastDeath death = *game().keptForGame<LastDeath>();
            openWindow(death.type, death.penalty);
        });
}

void PlayerDeath::display(int deathType, int penalty)
{
    displayDeadMessage();
    openWindow(deathType, penalty);
}

void PlayerDeath::displayDeadMessage()
{
    // The message is left out while the middle label is in view.
    if (!module<interface::GameInterface>().getRootPanel()["middleCenterLabel"].isVisible())
        module<textmessage::TextMessage>().displayGameMessage(tr("You are dead."));
}

void PlayerDeath::openWindow(int deathType, int penalty)
{
    // Destroys the window of an earlier death first, since m_window is about to be overwritten and
    // would lose hold of it.
    reset();
    m_window = gameScope().create("deathwindow", ui().root());
    m_window["labelText"].setText(deathText(DeathType(deathType), penalty));

    const Action enterAgain = [this] {
        reset();
        module<entergame::EnterGame>().characterList()->doLogin();
    };
    const Action logOut = [this] {
        reset();
        game().safeLogout();
    };
    m_window["buttonOk"].onClick(enterAgain);
    m_window["buttonCancel"].onClick(logOut);
    // Enter does the same as Ok, and closing the window counts as logging out.
    m_window.onEnter(enterAgain).onClose(logOut).present();
}

} // namespace velmo::playerdeath
