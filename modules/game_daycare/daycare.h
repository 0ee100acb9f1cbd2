#pragma once

#include "game_daycare/daycare_state.h"
#include "gamelib/module.h"

namespace velmo::daycare {

/// Where the player leaves pairs of Pokémon, collects their eggs and hatches them. The server decides everything;
/// only the countdowns run here.
class Daycare : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void hide(bool fromServer = false);

private:
    void wire(const Widget& window);
    void open();
    void startTick();
    void unlock();

    void redraw();
    void drawTeam();
    void drawCareSlot(const Widget& slot, const Pokemon* pokemon);
    void drawPairs();
    void drawLock();
    void drawAccelerators();
    void drawEggs();
    void drawCountdown();
    void showPokemon(const Widget& card, const Pokemon& pokemon) const;

    Channel m_channel;
    FeatureWindow m_window;
    DaycareState m_state;
    int m_pair = 1;
    bool m_unlockArmed = false;
    Timer m_tick;
    bool m_ticking = false;
};

} // namespace velmo::daycare
