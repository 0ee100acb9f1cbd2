#pragma once

#include "game_pokemons/team.h"
#include "game_pokemons/team_container.h"
#include "gamelib/module.h"

namespace velmo::pokemons {

/// The team window. It receives the team, and passes that on to the team bar.
class Pokemons : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

    const Team& getTeam() const { return m_team; }
    /// Null while the ball is not at hand. It may open the team's container, so it needs the player's click or key.
    ItemPtr getRealBallForSlot(int slot);
    Q_INVOKABLE void requestTeam() { m_channel.send("REQ"); }

    Q_INVOKABLE void useSelected() { use(m_selected); }
    Q_INVOKABLE void sendSelectedToCp() { sendToCp(m_selected); }
    Q_INVOKABLE void clearSelection() { select(NoSlot); }
    Q_INVOKABLE void toggleCompact();
    Q_INVOKABLE void buildCards();

private:
    static constexpr int NoSlot = 0;

    void wireWindow(const Widget& window);
    void wireCard(const Widget& card, int slot);
    void onTeam(const Message& message);
    void onCardClick(int slot);
    bool onCardDrop(int slot, const Drag& drag);
    void openCardMenu(int slot, QPoint position);
    void useWithHook(QPoint position);

    void openContainer();
    ItemPtr realBall(int slot) const;
    void select(int slot);
    void use(int slot);
    void sendToCp(int slot);
    void swapSelectedWith(int slot);

    Widget cardOf(int slot) const { return m_window[format("teamSlot%d", slot)]; }
    void refreshCards();
    QString hint() const;

    Channel m_channel;
    FeatureWindow m_window;
    std::optional<TeamContainer> m_container;
    Team m_team;
    int m_selected = NoSlot;
    size_t m_mode = 0;
};

} // namespace velmo::pokemons
