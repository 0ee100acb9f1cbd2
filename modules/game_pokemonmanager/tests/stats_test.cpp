/*
 * Checks the numbers that the stat helpers return: the points that IVs, EVs and vitamins add, and
 * the combined nature and tera factor for one stat.
 */
#include "game_pokemonmanager/stats.h"

#include "tools/testing/testing.h"

namespace velmo::manager {
namespace {

TEST(ManagerStats, ContributionsRoundAsTheServerDoes)
{
    EXPECT_EQ(pmStatIVContribution(31, 10), 1);
    EXPECT_EQ(pmStatEVContribution(168, 153), 25);
    EXPECT_EQ(pmStatVitaminContribution(45, 3), 16);
    EXPECT_EQ(pmStatVitaminContribution(100, 99), 120);
}

TEST(ManagerStats, NatureAndTeraMultiply)
{
    const struct {
        const char* nature;
        const char* tera;
        int stat;
        // The factor times 100 after rounding: 121 is 1.1 times 1.1, and 99 is 1.1 times 0.9.
        qint64 ofHundred;
    } cases[] = {{"Timid", "none", 0, 110}, {"Timid", "none", 5, 100},       {"timid", "29", 0, 100},
                 {"Brave", "11", 0, 99},    {"Adamant", "Fighting", 1, 121}, {"Careful", "22", 3, 90}};
    for (const auto& one : cases) {
        const Pokemon member{.nature = one.nature, .tera = one.tera};
        EXPECT_EQ(roundHalfUp(100 * statMultiplier(member, one.stat)), one.ofHundred) << one.nature << one.stat;
    }
}

} // namespace
} // namespace velmo::manager
