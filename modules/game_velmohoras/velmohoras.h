#pragma once

#include "game_velmohoras/playtime.h"
#include "gamelib/blinker.h"
#include "gamelib/module.h"

#include <optional>

namespace velmo::velmohoras {

/// Prizes for the time played. The server counts the minutes and hands out the prizes; the window shows its last
/// state, and the top button blinks when a prize comes.
class VelmoHoras : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void openShop();

private:
    struct Kept {
        std::optional<Playtime> state;
    };

    std::optional<Playtime>& state() const { return game().keptForGame<Kept>()->state; }
    void addButton();
    void drawTooltip();
    void redraw();

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_button;
    Blinker m_blinker{*this};
};

} // namespace velmo::velmohoras
