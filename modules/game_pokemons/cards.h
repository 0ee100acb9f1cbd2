#pragma once

#include "game_pokemons/team.h"
#include "gamelib/module.h"

namespace velmo::team {

/// Fills a card's `creature` where the team bar knows the species' look, and otherwise its `portrait`.
void drawPortrait(const Module& module, const Widget& card, const QString& name);

/// A card of the team window. `ball` is null while the real one is not at hand.
void drawCard(const Module& module, const Widget& card, const Member& member, const ItemPtr& ball);
void drawEmptyCard(const Widget& card);

} // namespace velmo::team
