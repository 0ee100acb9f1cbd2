#pragma once

#include <QtGlobal>

namespace velmo::skills {

/// The experience with which a level begins.
qint64 expForLevel(int level);
qint64 expToAdvance(int level, qint64 experience);

} // namespace velmo::skills
