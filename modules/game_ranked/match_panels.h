#pragma once

#include "gamelib/module.h"
#include "gamelib/two_click.h"

namespace velmo::ranked {

/// What shows round a match: the offer, the score over the map and the result.
class MatchPanels {
public:
    MatchPanels(Module& module, Channel channel);

    void showOffer(const Record& found);
    void showAccepted();
    void closeOffer();
    void start();
    void showScore(const Record& score, int teamSize);
    void showResult(const Record& end);

private:
    void drawCountdown();
    void drawForfeit();
    void createHud();

    Module& m_module;
    Channel m_channel;
    FeatureWindow m_offer;
    FeatureWindow m_result;
    Widget m_hud;
    TwoClick m_forfeit;
    QString m_matchId;
    qint64 m_acceptEnd = 0;
    Timer m_countdown;
};

} // namespace velmo::ranked
