#pragma once

#include "game_ranked/season.h"

namespace velmo {
class Widget;
}

namespace velmo::ranked {

void drawSeasonCard(const Widget& card, const RankedInfo& info);
void drawTop(const Widget& page, const Message& top, const QString& player);
void drawRewards(const Widget& page, const Message& rewards);

} // namespace velmo::ranked
