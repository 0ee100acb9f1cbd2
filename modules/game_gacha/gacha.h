#pragma once

#include "game_gacha/roulette.h"
#include "gamelib/module.h"

namespace velmo::gacha {

/// Spends gacha items on a random Pokémon. The server draws the prize; the roulette only shows it arriving.
class Gacha : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Asks the server for the lobby.
    Q_INVOKABLE void show();
    Q_INVOKABLE void toggle();
    /// Stops a spin; sends nothing.
    Q_INVOKABLE void hide();

private:
    void wire(const Widget& window);
    void showLobby(const Message& message);
    void showRoll(const Roll& roll);
    void setAccent(Color color, const QString& title);
    void setLobbyMode(bool lobby);
    void frame();
    void placeAt(double offset);
    void showResult();

    Channel m_channel;
    FeatureWindow m_window;
    std::array<Widget, CardCount> m_cards;
    std::array<QString, CardCount> m_cardNames;
    std::optional<Roll> m_roll;
    bool m_rolling = false;
    bool m_inLobby = true;
    Millis m_start{0};
    double m_finalOffset = 0;
    Timer m_frame;
};

} // namespace velmo::gacha
