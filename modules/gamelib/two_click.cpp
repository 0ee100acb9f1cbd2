/*
 * Arms on the first confirms() and answers true on the next one with an equal subject, unless the
 * timer or the game's end has disarmed it in between.
 */
#include "gamelib/two_click.h"

#include "gamelib/module.h"

namespace velmo {

TwoClick::TwoClick(Module& module, Millis patience, Action redraw)
    : m_module(module), m_patience(patience), m_redraw(std::move(redraw))
{}

bool TwoClick::confirms(const QString& subject)
{
    if (isArmed(subject)) {
        disarm();
        return true;
    }
    m_subject = subject;
    m_expiry = m_module.scope().after(m_patience, [this] { disarm(); });
    m_gameEnd = m_module.scope().on(m_module.game().ended, [this] { disarm(); });
    m_redraw();
    return false;
}

void TwoClick::disarm()
{
    m_expiry.cancel();
    m_gameEnd.cancel();
    // This tests whether a subject was set, not its text, so an armed empty subject redraws too.
    if (std::exchange(m_subject, {}))
        m_redraw();
}

} // namespace velmo
