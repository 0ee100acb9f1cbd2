#pragma once

#include "engine/core/record.h"

#include <QString>

namespace velmo::boostmachine {

/// Boost levels run from 0 to this, whatever the server says.
inline constexpr int HighestBoost = 10'000;

/// Stones for boost level `level`: 13 stones for every ten levels, rounded up.
qint64 levelCost(qint64 level);
/// Stones for the levels after `from` up to `to`; nothing when `to` is not above `from`.
qint64 stonesNeeded(qint64 from, qint64 to);

/// What the machine holds for the Pokémon that is out.
struct Machine {
    QString name;
    int lookType = 0;
    int current = 0;
    int maximum = 50;
    qint64 stones = 0;
    QString stoneName;
    int stoneId = 0;
    int reach = 0;
    qint64 bonus = 1;

    static Machine read(const Record& record);

    /// The target that the buttons may reach: above the current boost, and not past the maximum unless the
    /// Pokémon stands there already.
    int clamp(qint64 target) const;
    /// Where the machine proposes to go first.
    int firstTarget() const { return clamp(reach > current ? reach : current + 1); }
};

} // namespace velmo::boostmachine
