#pragma once

#include "game_pokemons/team.h"
#include "gamelib/module.h"

namespace velmo::pokemons {

/// A card of the team window. `ball` is null while the real one is not at hand.
void drawCard(const Module& module, const Widget& card, const Member& member, const ItemPtr& ball);
void drawEmptyCard(const Widget& card);

} // namespace velmo::pokemons
