#pragma once

#include "engine/ui/mini_window.h"
#include "gamelib/module.h"

namespace velmo::sound {

/// Plays the music of the place where the player stands, and names it in a mini window.
class AreaMusic : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    /// One check of the player's position.
    Q_INVOKABLE void toggleSound();
    /// `track` is relative to the module's folder.
    Q_INVOKABLE void playSound(const QString& track);
    Q_INVOKABLE void stopSound();
    Q_INVOKABLE void setLabel(const QString& text) { m_window["currentSound"]["value"].setText(text); }
    Q_INVOKABLE void toggle() { m_window.toggle(); }

private:
    MiniWindow m_window;
    /// Until the next game start when there is no player to follow.
    Timer m_checks;
    QString m_playing;
};

} // namespace velmo::sound
