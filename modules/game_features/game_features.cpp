#include "game_features/game_features.h"

#include "engine/world/features.h"
#include "game_features/feature_table.h"

VELMO_MODULE(game_features, velmo::features::GameFeatures)

namespace velmo::features {

void GameFeatures::init()
{
    scope().on(game().features().clientVersionChanged,
               [this](int version) { switchFeatures(game().features(), version); });
}

} // namespace velmo::features
