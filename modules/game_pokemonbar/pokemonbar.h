#pragma once

#include "game_pokemonbar/arrangement.h"
#include "game_pokemonbar/entries.h"
#include "game_pokemonbar/revives.h"
#include "game_pokemons/team_bar.h"

namespace velmo::pokemonbar {

/// The bar at the side of the screen that releases and recalls the team.
class PokemonBar : public Module, public pokemons::TeamBar {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    void onTeamData(const pokemons::Team& team) override;
    std::optional<Outfit> getLook(const QString& name) const override;

    Q_INVOKABLE void usePoke(int order) { game().talk(format("!p %d", order)); }
    /// Recalls the Pokémon that is out, or else releases the first.
    Q_INVOKABLE void velmoAlternarPokemon();
    /// Lays the bar across the screen at `y`, once for each device.
    Q_INVOKABLE void velmoModoCelularV2(int y);
    Q_INVOKABLE void velmoModoCelular(int x, int y);

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void refreshBar();
    Q_INVOKABLE void createMenu();
    Q_INVOKABLE void saveOptions() { m_arrangement.save(settings()); }

private:
    void createBar();
    void bindKeys();
    void onHealthChanged(const Creature& creature);
    void fillCard(const Widget& card, const Entry& entry);
    /// Changes one thing of the arrangement, saves it and redraws.
    template<typename Value>
    Action setter(Value Arrangement::*option, std::type_identity_t<Value> value);

    Widget m_bar;
    Widget m_button;
    Arrangement m_arrangement;
    Roster m_roster;
    Revives m_revives{*this, [this] { refreshBar(); }};
};

} // namespace velmo::pokemonbar
