#pragma once

#include "game_clans/castles_page.h"
#include "gamelib/module.h"

namespace velmo::clans {

/// The clan window. It opens when the server's state says so, and changes only with the next state.
class Clans : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show() { m_channel.send("OPEN"); }
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }

private:
    void wireWindow(const Widget& window);
    void listen();
    void onState(ClanState state);
    void onHidden();
    void redraw();
    void drawPage();
    void updateWarLabel();

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_button;
    std::optional<Controls> m_controls;
    std::optional<CastlesPage> m_castles;
    /// Always there while the window is visible.
    std::optional<ClanState> m_state;
    int m_page = 0;
    Timer m_clock;
};

} // namespace velmo::clans
