/*
 * Turns the server's evolution records into one member's set of options: start() makes a fresh set
 * without rows, and add() then puts in one row at a time.
 */
#include "game_pokemonmanager/evolution.h"

namespace velmo::manager {

Evolution Evolution::start(const Record& record)
{
    return {.slot = record.integer(2),
            .tokens = record.number(4),
            .busy = record.flag(5),
            .loading = record.optionalNumber(6) != 0};
}

bool Evolution::add(const Record& record)
{
    // A late row for another member must not mix with this one's options.
    if (record.integer(2) != slot)
        return false;
    // Keyed by the row number from the server, so a repeated row replaces the earlier one.
    list[record.integer(3)] = {.target = record.text(4, "?"),
                               .needLevel = record.number(5),
                               .needLove = record.number(6),
                               .stoneId = record.number(7),
                               .stoneClientId = record.integer(8),
                               .stoneName = record.text(9, "-"),
                               .stoneNeed = record.number(10),
                               .stoneHave = record.number(11),
                               .tokens = record.number(12),
                               .canLevel = record.flag(13),
                               .byItemOnly = record.flag(15)};
    loading = false;
    return true;
}

} // namespace velmo::manager
