#pragma once

#include "gamelib/feature_window.h"

namespace velmo::velmoauto {

class VelmoAuto;
struct Species;

/// The auto ball's settings: the ball, the mode, the capture list and its search.
class BallWindow {
public:
    explicit BallWindow(VelmoAuto& owner) : m_auto(owner) {}

    void init();
    void show();
    void hide() { m_window.hide(); }
    bool isVisible() const { return m_window.isVisible(); }

    void refreshWindow();
    void refreshResults();
    void doSearch();

private:
    void wire(const Widget& window);
    void drawBalls();
    void drawList();
    void drawEntry(const Widget& row, const Species& entry);
    void openBallMenu(const Species& entry);

    VelmoAuto& m_auto;
    FeatureWindow m_window;
};

} // namespace velmo::velmoauto
