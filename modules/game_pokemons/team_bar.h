#pragma once

#include "engine/world/outfit.h"
#include "game_pokemons/team.h"

namespace velmo::team {

/// The team bar, which loads after the window that feeds it.
class TeamBar {
public:
    virtual void onTeamData(const Team& team) = 0;
    /// The look that the server has sent for a species, or for a Mega form that of its species.
    virtual std::optional<Outfit> getLook(const QString& name) const = 0;

protected:
    ~TeamBar() = default;
};

} // namespace velmo::team
