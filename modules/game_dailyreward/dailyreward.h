#pragma once

#include "game_dailyreward/calendar.h"
#include "gamelib/module.h"

namespace velmo::dailyreward {

/// The reward calendar. The server decides every claim; the window shows its last state and counts down to the
/// next day. A state message opens the window whenever it is hidden.
class DailyReward : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Asks the server for the calendar; the window opens on its answer.
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();

private:
    void wire(const Widget& window);
    void onState(const Message& message);
    void redraw();
    void drawDays();
    void fillCell(const Widget& cell, const DailyRewardEntry& entry, bool locked, bool claimed, bool today);
    void startCountdown();
    void drawCountdown();

    Channel m_channel;
    FeatureWindow m_window;
    DailyRewardState m_state;
    qint64 m_page = 1;
    qint64 m_resetAt = 0;
    Timer m_countdown;
};

} // namespace velmo::dailyreward
