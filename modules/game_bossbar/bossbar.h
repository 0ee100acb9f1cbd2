#pragma once

#include "game_bossbar/emperium.h"
#include "gamelib/module.h"

namespace velmo::bossbar {

/// The health of the Emperium under attack, at the top of the map, for those in its castle while the war runs.
class BossBar : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

private:
    void receive(const Message& message);
    void hideBar();
    void animate();
    void draw();
    void place();

    Widget m_bar;
    HealthTrail m_health;
    Timer m_animation;
    bool m_animating = false;
};

} // namespace velmo::bossbar
