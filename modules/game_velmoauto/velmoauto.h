#pragma once

#include "game_velmoauto/auto_state.h"
#include "game_velmoauto/ball_window.h"
#include "game_velmoauto/throw_queue.h"
#include "gamelib/module.h"

namespace velmo::velmoauto {

/// The switches of the auto ball and the auto target. The server does all the deciding, and shows the panels.
class VelmoAuto : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggleBall();
    Q_INVOKABLE void toggleTarget();
    Q_INVOKABLE void setBall(const QString& key);
    Q_INVOKABLE void setMode(const QString& key);
    Q_INVOKABLE void doSearch() { m_window.doSearch(); }
    Q_INVOKABLE void clearList();

    Q_INVOKABLE void openWindow(bool fromServer = false);
    Q_INVOKABLE void closeWindow() { m_window.hide(); }
    Q_INVOKABLE void toggleWindow() { m_window.isVisible() ? closeWindow() : openWindow(); }
    Q_INVOKABLE void refreshWindow() { m_window.refreshWindow(); }
    Q_INVOKABLE void refreshResults() { m_window.refreshResults(); }
    Q_INVOKABLE void toggleBallPanel() { setShown(m_ballPanel, !isBallPanelShown()); }
    Q_INVOKABLE void toggleTargetPanel() { setShown(m_targetPanel, !m_targetPanel.widget.isShown()); }

    const AutoState& state() const { return *m_state; }
    const Channel& channel() const { return m_channel; }
    int pokeMax() const { return m_pokeMax; }
    QString modeKey() const;
    /// Null while the server has not listed it.
    const Ball* chosenBall() const { return m_state->ball(ballKey()); }
    bool isBallPanelShown() const { return m_ballPanel.widget.isShown(); }

private:
    struct Panel {
        const char* shownKey;
        Widget widget;
    };

    QString ballKey() const;
    void createPanels();
    void listen();
    void onPanelOrder(bool show, bool target);
    void setShown(const Panel& panel, bool shown);
    /// Empty when the auto ball may be switched on.
    QString refusal() const;
    void switchBall(bool on);
    void sendSettings();
    void draw();
    void drawPanels();

    Channel m_channel;
    /// What the server last said, which a reload keeps.
    std::shared_ptr<AutoState> m_state = std::make_shared<AutoState>();
    int m_pokeMax = 100;
    ThrowQueue m_queue{*this};
    Panel m_ballPanel{"velmoAutoBallHiddenShown"};
    Panel m_targetPanel{"velmoAutoTargetHiddenShown"};
    BallWindow m_window{*this};
};

} // namespace velmo::velmoauto
