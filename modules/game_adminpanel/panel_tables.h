/*
 * Constant tables that describe the panel's tabs and the lowest rank for its restricted widgets.
 * Tabs ties each tab's key to its widget names, DirectorTabs picks some of those keys, and Gates
 * pairs widget ids with ranks. The entries are plain strings, so the compiler will not notice one
 * that no longer matches the window.
 */
#pragma once

#include "game_adminpanel/staff_state.h"

#include <array>

namespace velmo::adminpanel {

// The panel's key, its tabs and the widgets that a rank gates. The tabs gate what they make; the rest is gated again
// when the rank comes.

/// Opens the panel; the top bar's button says it.
inline constexpr auto HOTKEY = "Ctrl+Alt+A";
inline constexpr auto NoRight = "Seu cargo nao permite";

struct Tab {
    const char* key;
    const char* nav;
    const char* panel;
    const char* style;
};
// AdminPanel starts with "players" in m_tab, so that key has to change in both places.
inline constexpr std::array Tabs{Tab{"players", "navPlayers", "tabPlayers", "AdmPlayersTab"},
                                 Tab{"items", "navItems", "tabItems", "AdmItemsTab"},
                                 Tab{"mons", "navMons", "tabMons", "AdmMonsTab"},
                                 Tab{"edit", "navEdit", "tabEdit", "AdmEditTab"},
                                 Tab{"castle", "navCastle", "tabCastle", "AdmCastleTab"},
                                 Tab{"tele", "navTele", "tabTele", "AdmTeleTab"},
                                 Tab{"server", "navServer", "tabServer", "AdmServerTab"},
                                 Tab{"me", "navMe", "tabMe", "AdmMeTab"},
                                 Tab{"staff", "navStaff", "tabStaff", "AdmStaffTab"}};
// These repeat keys from Tabs and must be spelled the same.
inline constexpr std::array DirectorTabs{"edit", "castle", "staff"};

struct Gate {
    const char* id;
    // The lowest rank allowed, itself included, as gatedAtLeast compares.
    int minimum;
};
// Holds widgets with fixed ids. The apply buttons of the rates are made per row, so renderRates
// checks their rank itself.
inline constexpr std::array Gates{
    Gate{"pKick", Suporte},          Gate{"pBan", Suporte},          Gate{"pUnban", Suporte},
    Gate{"pCoins", Diretor},         Gate{"curGOLD", Diretor},       Gate{"curTOKENS", Diretor},
    Gate{"curRUDEREVUV", Dono},      Gate{"curDONATE", Dono},        Gate{"pPremium", Dono},
    Gate{"itemCreate", Diretor},     Gate{"spawnButton", Diretor},   Gate{"ballButton", Diretor},
    Gate{"editSave", Diretor},       Gate{"editHeal", Diretor},      Gate{"editMovesAll", Diretor},
    Gate{"editMovesLevel", Diretor}, Gate{"editMovesNone", Diretor}, Gate{"editUnexcl", Diretor},
    Gate{"castleCreate", Diretor},   Gate{"castleGive", Diretor},    Gate{"castleClear", Diretor},
    Gate{"warAll", Diretor},         Gate{"warOne", Diretor},        Gate{"warStop", Diretor},
    Gate{"srvSave", Diretor},        Gate{"srvClean", Diretor}};

} // namespace velmo::adminpanel
