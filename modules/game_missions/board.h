#pragma once

#include "engine/core/record.h"

#include <map>
#include <optional>
#include <vector>

namespace velmo::missions {

struct Mission {
    QString diff;
    QString kind;
    QString text;
    qint64 goal = 1;
    qint64 progress = 0;
    bool claimed = false;
    int icon = 0;
    QString reward;
    qint64 owned = 0;

    bool complete() const { return progress >= goal; }
    /// How full its bar is: none without a goal.
    double fraction() const { return goal <= 0 ? 0 : std::min(1.0, double(progress) / double(goal)); }
};

struct ShopEntry {
    qint64 index = 0;
    int clientId = 0;
    QString name;
    qint64 count = 1;
    qint64 price = 0;
};

/// One message of the server: its last header, exactly its missions, and its shop when it brings one.
struct BoardUpdate {
    bool open = false;
    qint64 seconds = 0;
    qint64 points = 0;
    qint64 rerolls = 0;
    qint64 bonus = 0;
    QString bonusText;
    qint64 done = 0;
    qint64 total = 0;
    std::map<qint64, Mission> missions;
    std::vector<ShopEntry> shop;

    /// Nothing for a message without a header.
    static std::optional<BoardUpdate> read(const Message& message);
};

/// The bonus can be claimed, or was claimed today; any other state is not earned yet.
inline constexpr qint64 BonusReady = 1;
inline constexpr qint64 BonusClaimed = 2;

} // namespace velmo::missions
