#pragma once

#include "game_ranked/season.h"

namespace velmo {
class Widget;
}

namespace velmo::ranked {

/// The emblems are pictures in `folder`, the module's.
void drawSeasonCard(const Widget& card, const RankedInfo& info, const QString& folder);
void drawTop(const Widget& page, const Message& top, const QString& player, const QString& folder);
void drawRewards(const Widget& page, const Message& rewards, const QString& folder);

} // namespace velmo::ranked
