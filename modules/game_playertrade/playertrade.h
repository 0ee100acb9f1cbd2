#pragma once

#include "engine/ui/mini_window.h"
#include "gamelib/module.h"

namespace velmo::playertrade {

/// The item trade between two players: the own offer above, the other player's counter offer below. The trade is
/// asked for elsewhere, by "Trade with ..." on an item and a click on a player.
class PlayerTrade : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

private:
    struct Side {
        QString trader;
        std::vector<ItemPtr> items;
        bool offered = false;
    };
    /// The running trade, which outlasts a reload.
    struct Kept {
        Side own;
        Side counter;
        /// The first item of the latest offer, of either side, which the window's picture shows.
        ItemPtr latest;
    };

    void offer(bool counter, const QString& trader, const std::vector<ItemPtr>& items);
    void create();
    void drawSide(bool counter);
    void reveal();
    void destroy();

    Kept& kept() const { return *game().keptForGame<Kept>(); }

    MiniWindow m_window;
};

} // namespace velmo::playertrade
