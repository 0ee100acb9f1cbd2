/*
 * Leaves the game or the program, after a question where one is wanted. Each kind of question is
 * open at most once, which its stored window ensures. The exit question can lead to a logout, to
 * the end of the program or back to the game.
 */
#include "game_interface/logout.h"

#include "engine/core/application.h"
#include "gamelib/module.h"

namespace velmo::interface {

void Logout::tryLogout(bool prompt)
{
    Game& game = m_module.game();
    if (!game.isOnline())
        return m_module.client().application().exit();
    if (m_logoutWindow)
        return;

    // The connection is judged once, so that the action matches the question the player was shown.
    const bool failing = !game.isConnectionOk();
    const Action leave = [&game, failing] { failing ? game.forceLogout() : game.safeLogout(); };
    if (!prompt)
        return leave();
    const QString question = failing
                                 ? m_module.tr("Your connection is failing, if you logout now your character will be "
                                               "still online, do you want to force logout?")
                                 : m_module.tr("Are you sure you want to logout?");
    m_logoutWindow = m_module.scope().confirm(m_module.tr("Logout"), question, leave);
}

bool Logout::tryExit()
{
    if (m_exitWindow)
        return true;
    const Action logout = [this] { m_module.game().safeLogout(); };
    const Action exit = [this, logout] {
        logout();
        forceExit();
    };
    m_exitWindow = m_module.scope().box({
        .title = m_module.tr("Exit"),
        .text =
            m_module.tr("If you shut down the program, your character might stay in the game.\nClick on 'Logout' to "
                        "ensure that you character leaves the game properly.\nClick on 'Exit' if you want to exit the "
                        "program without logging out your character."),
        .buttons = {{m_module.tr("Force Exit"), exit}, {m_module.tr("Logout"), logout}, {m_module.tr("Cancel")}},
        .enterButton = 1,
    });
    return true;
}

bool Logout::forceExit()
{
    m_module.game().cancelLogin();
    // The exit runs from a timer, so the caller, such as a button's action, returns before the
    // program ends.
    m_module.scope().after(10ms, [this] { m_module.client().application().exit(); });
    return true;
}

void Logout::closeBoxes()
{
    // Once the windows are gone, the checks above let the questions be asked again.
    m_logoutWindow.destroy();
    m_exitWindow.destroy();
}

} // namespace velmo::interface
