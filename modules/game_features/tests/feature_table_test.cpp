#include "game_features/feature_table.h"
#include "tools/testing/testing.h"

namespace velmo::features {
namespace {

TEST(FeatureTable, LaterThresholdsOverrideEarlierOnes)
{
    Features features;
    for (const auto& [version, skills, prey] :
         {std::tuple(1410, false, true), {1098, true, false}, {0, false, false}}) {
        features.setClientVersion(version);
        switchFeatures(features, version);
        EXPECT_EQ(features.has(GameAdditionalSkills), skills) << version;
        EXPECT_EQ(features.has(GamePrey), prey) << version;
        EXPECT_TRUE(features.has(GameAllowPreWalk));
    }
}

} // namespace
} // namespace velmo::features
