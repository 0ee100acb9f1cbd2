/*
 * Computes the experience a level begins with from a cubic formula, and from that what is left to
 * the next level.
 */
#include "game_skills/experience.h"

#include "engine/core/text.h"

namespace velmo::skills {
namespace {

/// Keeps the cube within 64 bits.
constexpr int MaxLevel = 200'000;

} // namespace

qint64 expForLevel(int level)
{
    const qint64 n = std::clamp(level, 0, MaxLevel);
    // Level 1 gives 0, level 2 gives 300 / 3 = 100 and level 8 gives 4200.
    return (50 * n * n * n - 300 * n * n + 850 * n - 600) / 3;
}

qint64 expToAdvance(int level, qint64 experience)
{
    // The level is capped before adding 1, which avoids overflow. The result is negative when the
    // experience already exceeds the next level's start.
    return expForLevel(std::min(level, MaxLevel) + 1) - std::clamp(experience, -MaxNumber, MaxNumber);
}

} // namespace velmo::skills
