#pragma once

#include "engine/world/outfit.h"
#include "game_pokemons/team.h"
#include "gamelib/module.h"

namespace velmo::pokemons {

/// The team bar, which loads after the window that feeds it.
class TeamBar {
public:
    virtual void onTeamData(const Team& team) = 0;
    /// The look that the server has sent for a species, or for a Mega form that of its species.
    virtual std::optional<Outfit> getLook(const QString& name) const = 0;

protected:
    ~TeamBar() = default;
};

/// Fills a card's `creature` where the team bar knows the species' look, and otherwise its `portrait`.
void drawPortrait(const Module& module, const Widget& card, const QString& name);

} // namespace velmo::pokemons
