/*
 * Turns the server's season records into typed values for the window. RankedInfo::read() takes the
 * standing field by field and resolves the tier key through Tier::of() against a fixed table;
 * progress(), remainingText() and emblem() then derive what is drawn. rowsOf() is the shared
 * filter for list messages.
 */
#include "game_ranked/season.h"

#include "engine/core/text.h"
#include "engine/ui/palette.h"
#include "gamelib/duration.h"

namespace velmo::ranked {
namespace {

using namespace Qt::StringLiterals;

// Bronze must stay first, because emblem() falls back on the first entry. A minimum is the lower
// end of the progress bar; it does not choose the tier, which comes as a key.
constexpr Tier Tiers[] = {
    {"bronze"_L1, "Bronze"_L1, Color::rgb(0xc98a4b), 0},
    {"prata"_L1, "Prata"_L1, Color::rgb(0xc9d6e6), 1000},
    {"ouro"_L1, "Ouro"_L1, Color::rgb(0xf2c400), 1500},
    {"platina"_L1, "Platina"_L1, Color::rgb(0x5fd3c4), 2000},
    {"diamante"_L1, "Diamante"_L1, Color::rgb(0x7ab8ff), 2500},
    {"mestre"_L1, "Mestre"_L1, Color::rgb(0xd07aff), 3000},
};

} // namespace

Tier Tier::of(const QString& key)
{
    // The match is exact, case included.
    const auto found = std::ranges::find_if(Tiers, [&](const Tier& tier) { return tier.key == key; });
    return found == std::end(Tiers) ? Tier{{}, {}, palette::text, 0} : *found;
}

QString Tier::emblem(const QString& folder) const
{
    return folder + "/img/" + (isKnown() ? key : Tiers[0].key);
}

RankedInfo RankedInfo::read(const Record& record)
{
    return {.season = record.number(2, 1),
            .remaining = record.number(3),
            .points = record.number(4),
            .tier = Tier::of(record.text(5, "bronze")),
            .tierName = record.text(6),
            .nextMin = record.number(7),
            .wins = record.number(8),
            .losses = record.number(9),
            .draws = record.number(10),
            .position = record.number(11),
            .state = record.text(12, "idle"),
            .queueSecs = record.number(13),
            .rooms = record.number(14),
            .teamSize = record.integer(15, 3),
            .minutes = record.number(16, 5)};
}

double RankedInfo::progress() const
{
    // With 1200 points in a tier that begins at 1000 and a next one at 1500, this is 200 / 500 =
    // 0.4. The floor of 1 keeps the divisor positive when nextMin does not exceed the tier's own
    // minimum.
    return nextMin > 0 ? ratio(double(points - tier.minimum), double(std::max<qint64>(1, nextMin - tier.minimum))) : 1;
}

QString RankedInfo::remainingText() const
{
    const Duration left(remaining);
    return left.days > 0 ? format("%dd %dh", left.days, left.hours) : format("%dh %dmin", left.hours, left.minutes);
}

std::vector<Record> rowsOf(const Message& message, const QString& tag, int fields)
{
    std::vector<Record> rows;
    readLines(message, {{tag, [&](const Record& record) {
                             if (record.has(fields))
                                 rows.push_back(record);
                         }}});
    return rows;
}

} // namespace velmo::ranked
