#pragma once

#include "game_missions/board.h"
#include "gamelib/module.h"

namespace velmo::missions {

/// The three missions of the day, their bonus, and the shop where mission points are spent. The server draws the
/// missions, counts them and prices everything; the window opens only on its answer.
class Missions : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Asks the server to open the window.
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();

private:
    enum class Page { Missions, Shop };

    void wire(const Widget& window);
    void onMessage(const Message& message);
    void onHidden();
    void showPage(Page page);
    void redraw(bool withShop);
    void drawCards();
    void drawCard(const Widget& card, qint64 slot, const Mission& mission);
    void drawBonus();
    void drawShop();
    void drawQuantity(const Widget& row, const ShopEntry& entry);
    void drawCountdown();

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_button;
    BoardUpdate m_board;
    qint64 m_resetAt = 0;
    Page m_page = Page::Missions;
    Timer m_countdown;
};

} // namespace velmo::missions
