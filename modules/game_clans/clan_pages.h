/*
 * Gives the painters of the clan window's pages one shared signature, so that a table of function
 * pointers can hold them. They read a constant state and tie their buttons to the clan's channel
 * through the controls.
 */
#pragma once

#include "game_clans/clan_state.h"
#include "game_clans/controls.h"

/// Each of these draws one page of the clan window.
namespace velmo::clans {

void drawNone(const Widget& page, const ClanState& state, Controls& controls);
void drawOverview(const Widget& page, const ClanState& state, Controls& controls);
void drawMembers(const Widget& page, const ClanState& state, Controls& controls);
void drawAllies(const Widget& page, const ClanState& state, Controls& controls);
void drawBank(const Widget& page, const ClanState& state, Controls& controls);
void drawShop(const Widget& page, const ClanState& state, Controls& controls);
void drawRanking(const Widget& page, const ClanState& state, Controls& controls);

} // namespace velmo::clans
