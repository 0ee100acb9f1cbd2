#pragma once

#include <QtGlobal>

#include <array>

namespace velmo::vivoruzo {

// The names of the bank window's tabs, chips and amount shortcuts, shared by its wiring and its panels.

constexpr std::array Panels{"panelDeposit", "panelWithdraw", "panelTransfer", "panelHistory"};
constexpr std::array Tabs{"tabDeposit", "tabWithdraw", "tabTransfer", "tabHistory"};

struct Shortcut {
    const char* suffix;
    const char* goldLabel;
    qint64 goldValue;
    const char* label;
    qint64 value;
};

constexpr std::array<Shortcut, 4> Shortcuts{{
    {"1k", "1k", 1'000, "1", 1},
    {"10k", "10k", 10'000, "10", 10},
    {"100k", "100k", 100'000, "100", 100},
    {"1kk", "1kk", 1'000'000, "1k", 1'000},
}};

struct Filter {
    const char* chip;
    const char* code;
};

// Tokens have no chip: their entries show only under "ALL".
constexpr std::array<Filter, 4> Filters{
    {{"filterAll", "ALL"}, {"filterGold", "GOLD"}, {"filterRuderevuv", "RUDEREVUV"}, {"filterDonate", "DONATE"}}};

/// Where the statement's folder is kept in the settings.
constexpr auto ExportDirKey = "vivoruzoExportDir";

} // namespace velmo::vivoruzo
