#pragma once

#include "game_pokemons/team.h"
#include "gamelib/module.h"

namespace velmo::pokemonbar {

/// The button on a fainted Pokémon's card, and the player's choice between the two kinds of revive.
class Revives {
public:
    /// `onChosen` runs when the choice has changed.
    Revives(Module& module, Action onChosen) : m_module(module), m_onChosen(std::move(onChosen)) {}

    void setStock(const pokemons::Team& team);
    void draw(const Widget& button, int slot, bool fainted);

private:
    struct Kind {
        const char* key;
        const char* name;
        pokemons::Revive stock;
    };

    const Kind& chosen() const;
    void useRevive(int slot);
    void openMenu(QPoint position);

    Module& m_module;
    Action m_onChosen;
    Kind m_normal{"normal", "Revive"};
    Kind m_max{"max", "Max Revive"};
};

} // namespace velmo::pokemonbar
