#pragma once

#include "engine/core/record.h"

#include <map>

namespace velmo::dailyreward {

inline constexpr int PER_PAGE = 7;

/// What one row of a day gives: "N" nothing, "C" an amount, anything else items.
struct DailyRewardEntry {
    QString kind;
    int clientId = 0;
    qint64 count = 0;
    QString name;

    bool isNothing() const { return kind == u"N"; }
    bool isAmount() const { return kind == u"C"; }
};

struct DailyRewardDay {
    DailyRewardEntry free;
    DailyRewardEntry premium;
};

/// The calendar as the server last sent it. Days 1 to `day` are claimed.
struct DailyRewardState {
    qint64 day = 0;
    bool canClaim = false;
    bool premium = false;
    /// The last this many claimed days still hold their premium reward.
    qint64 pending = 0;
    qint64 secondsLeft = 0;
    qint64 total = 0;
    qint64 cycle = 1;
    std::map<qint64, DailyRewardDay> days;

    /// Nothing when the message has no "DR" line.
    static std::optional<DailyRewardState> read(const Message& message);

    qint64 pages() const;
    /// The week of the day to claim, or of the last one claimed.
    qint64 currentPage() const;
    bool isToday(qint64 day) const { return canClaim && day == this->day + 1; }
    bool freeClaimed(qint64 n) const { return n <= day; }
    bool premiumClaimed(qint64 n) const { return premium && n <= day - pending; }
};

} // namespace velmo::dailyreward
