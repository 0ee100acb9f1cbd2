/*
 * Turns a server message into the calendar state and works out which week of it to show. Weeks are
 * pages of PER_PAGE days, counted from 1.
 */
#include "game_dailyreward/calendar.h"

namespace velmo::dailyreward {
namespace {

DailyRewardEntry readEntry(const Record& record, int first)
{
    // An entry takes four fields in a row, starting at `first`.
    return {.kind = record.text(first),
            .clientId = record.integer(first + 1),
            .count = record.number(first + 2),
            .name = record.text(first + 3)};
}

qint64 pagesOf(qint64 days)
{
    // Rounds up: 7 days make 1 page, 8 make 2, and 0 make none, which is why the callers raise the
    // result to 1.
    return (days + PER_PAGE - 1) / PER_PAGE;
}

} // namespace

std::optional<DailyRewardState> DailyRewardState::read(const Message& message)
{
    std::optional<DailyRewardState> state;
    // Collected apart from the state, because a "DR" line replaces the whole state and may follow
    // the days.
    std::map<qint64, DailyRewardDay> days;
    readLines(message, {{"DR",
                         [&state](const Record& record) {
                             state = DailyRewardState{.day = record.number(2),
                                                      .canClaim = record.flag(3),
                                                      .premium = record.flag(4),
                                                      .pending = record.number(5),
                                                      .secondsLeft = record.number(6),
                                                      .total = record.number(7),
                                                      .cycle = record.number(8, 1)};
                         }},
                        {"D", [&days](const Record& record) {
                             // Fields 3 to 6 are the free entry, 7 to 10 the premium one. A line
                             // without a day number is skipped.
                             if (const auto day = record.optionalNumber(2))
                                 days[*day] = {readEntry(record, 3), readEntry(record, 7)};
                         }}});
    if (state)
        state->days = std::move(days);
    return state;
}

qint64 DailyRewardState::pages() const
{
    return std::max<qint64>(1, pagesOf(total));
}

// With 7 days claimed, an open claim asks for day 8 and gives page 2; without one it stays on page
// 1.
qint64 DailyRewardState::currentPage() const
{
    // Not held to the pages there are: a day to claim past the last week opens on that empty week.
    return std::max<qint64>(1, pagesOf(std::max<qint64>(1, day + (canClaim ? 1 : 0))));
}

} // namespace velmo::dailyreward
