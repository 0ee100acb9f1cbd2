#pragma once

#include "game_ranked/lineup.h"
#include "game_ranked/match_panels.h"
#include "game_ranked/season.h"

namespace velmo::ranked {

/// The ranked window and the search for an opponent. The server opens the window.
class Ranked : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle();

private:
    enum Tab { Play, Top, Rewards };

    void wireWindow(const Widget& window);
    void listen();
    void listenToMatch();
    void onInfo(const RankedInfo& info);
    /// Nothing leaves the queue.
    void setQueued(std::optional<qint64> secondsWaited);
    void selectTab(Tab tab);
    Widget page(Tab tab);

    /// Redraws the play tab, which takes the server's error away.
    void refresh();
    void drawPlay();
    void drawFighter(const Widget& card, const Fighter& fighter);
    void drawSearch(const Widget& page);

    Channel m_channel;
    FeatureWindow m_window;
    std::optional<MatchPanels> m_match;
    std::optional<RankedInfo> m_info;
    Lineup m_lineup;
    std::optional<qint64> m_queueStart;
    std::optional<QString> m_error;
    Timer m_queueClock;
};

} // namespace velmo::ranked
