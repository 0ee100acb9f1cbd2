/*
 * Reads the server's daycare message into a state and answers the window's questions about single
 * pairs. Each kind of line fills its own part: prices and statuses are stored by pair, the Pokémon
 * in care by slot number, the team and eggs in the order they arrive. Pairs without an entry get a
 * default instead of an error. After that only countDown() here changes the state.
 */
#include "game_daycare/daycare_state.h"

#include "gamelib/duration.h"
#include "gamelib/formatting.h"
#include "gamelib/pokemon_type.h"

#include <QRegularExpression>

namespace velmo::daycare {
namespace {

// Limits on what a message can make the window build: the number of pairs becomes a row of tabs,
// and accelerators and IVs become a widget each.
constexpr int MaxPairs = 50;
constexpr size_t MaxAccelerators = 50;
constexpr size_t MaxIvs = 24;

// Without a known first type the text is empty, even if the second is known. An unknown second
// type leaves just the first.
QString typesText(const QString& first, const QString& second)
{
    if (!PokemonType::find(first))
        return {};
    return PokemonType::find(second) ? typeName(first) + '/' + typeName(second) : typeName(first);
}

// Takes each run of digits as a value, whatever stands between them: "31/20/5" gives 31, 20 and 5.
// Values after the first MaxIvs are dropped.
std::vector<int> readIvs(const QString& text)
{
    static const QRegularExpression digits("[0-9]+");
    std::vector<int> ivs;
    for (auto matches = digits.globalMatch(text); matches.hasNext() && ivs.size() < MaxIvs;)
        ivs.push_back(Record(matches.next().captured()).integer(1));
    return ivs;
}

DaycareState readHeader(const Record& record)
{
    // Fields 10 and 11 are not read.
    return {.atNpc = record.flag(2),
            .unlockedPairs = record.integer(3, 1),
            .pairs = record.bounded(4, 0, MaxPairs, 1),
            .unlockText = record.text(5),
            .eggsCarried = record.number(6),
            .mostEggs = record.number(7, 6),
            .eggFee = record.number(8),
            .breedingTime = record.number(9, 86400),
            .donate = record.number(12)};
}

} // namespace

Pokemon Pokemon::read(const Record& record)
{
    return {.slot = record.integer(2),
            .name = record.text(3, "?"),
            .level = record.number(4, 1),
            .genes = {.gender = record.text(5, "N"),
                      .stars = record.integer(7, 1),
                      .ivPct = record.integer(6),
                      .boost = record.integer(8)},
            .ivs = readIvs(record.text(9)),
            .types = typesText(record.text(10), record.text(11)),
            .nature = record.text(12),
            .busy = record.flag(13)};
}

QString Egg::hatchling() const
{
    return species + (gender == u"M" ? " (macho)" : gender == u"F" ? " (femea)" : "");
}

QString Egg::tooltip() const
{
    return format("%s\nOvo de %s  |  IV %d%%%s\nO ovo fica na sua mochila e choca andando.", hatchling(),
                  PokemonType::find(type) ? typeName(type) : "?", ivPct, ivPct >= 100 ? " (PERFEITO)" : "");
}

DaycareState DaycareState::read(const Message& message)
{
    DaycareState state;
    readLines(message,
              {
                  {"STATE", [&](const Record& record) { state = readHeader(record); }},
                  {"P", [&](const Record& record) { state.prices[record.integer(2)] = record.text(3); }},
                  {"C",
                   [&](const Record& record) {
                       // A missing time becomes -1, which countDown() leaves alone.
                       state.statuses[record.integer(2)] = {record.flag(3), record.text(4), record.number(5, -1)};
                   }},
                  {"A",
                   [&](const Record& record) {
                       // Of field 4 only the sign counts: a negative number marks an instant
                       // accelerator.
                       if (state.accelerators.size() < MaxAccelerators)
                           state.accelerators.push_back({record.number(2), record.text(3, "?"), record.number(4) < 0,
                                                         record.integer(5), record.number(6)});
                   }},
                  {"T", [&](const Record& record) { state.team.push_back(Pokemon::read(record)); }},
                  {"D", [&](const Record& record) { state.careSlots[record.integer(2)] = Pokemon::read(record); }},
                  {"E",
                   [&](const Record& record) {
                       // Filled by position, so the order must match the members of Egg. Field 8
                       // is skipped.
                       state.eggs.push_back({record.text(2), record.text(3, "?"), record.text(4), record.number(5),
                                             record.number(6, 1), record.integer(7), record.text(9, "N"),
                                             record.integer(10)});
                   }},
              });
    return state;
}

PairStatus DaycareState::status(int pair) const
{
    return statuses.contains(pair) ? statuses.at(pair) : PairStatus();
}

QString DaycareState::price(int pair) const
{
    // A pair without a price of its own costs what the header says.
    return prices.contains(pair) ? prices.at(pair) : unlockText;
}

// Two slots to a pair, counted from 1: pair 3, side 2 is slot 2 * 2 + 2 = 6. The pointer leads
// into the map and is valid only until the state is replaced.
const Pokemon* DaycareState::inCare(int pair, int side) const
{
    const auto found = careSlots.find(2 * (pair - 1) + side);
    return found == careSlots.end() ? nullptr : &found->second;
}

void DaycareState::countDown()
{
    for (auto& [pair, status] : statuses) {
        // Stops at 0, so a time that has run out never turns into the -1 of a missing one.
        if (status.secondsLeft > 0)
            --status.secondsLeft;
    }
}

QString countdownText(qint64 seconds)
{
    // From exactly one hour upwards the hours format is used; 3599 seconds still take the minutes
    // one.
    return seconds >= SecondsPerHour ? hoursText(seconds) : minutesText(seconds);
}

} // namespace velmo::daycare
