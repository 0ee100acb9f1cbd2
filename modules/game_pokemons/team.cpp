/*
 * Turns a TEAM message into a Team: the head gives the switch and the revives, and each record one
 * member, kept by slot number.
 */
#include "game_pokemons/team.h"

namespace velmo::pokemons {

Member Member::read(const Record& record)
{
    // Missing fields take the second argument; a missing bagIndex becomes -1, because 0 would
    // point at the container's first place.
    return {.name = record.text(2, "?"),
            .level = record.integer(3, 1),
            .health = record.number(4),
            .maxHealth = record.number(5),
            .inUse = record.flag(6),
            .ballClientId = record.integer(7),
            .bagIndex = record.integer(8, -1),
            .type1 = record.text(9, "none").toLower(),
            .type2 = record.text(10, "none").toLower(),
            .genes = {.gender = record.text(11, "N"),
                      .stars = record.integer(12),
                      .ivPct = record.integer(13, -1),
                      .boost = record.integer(14),
                      .tags = record.list(15)}};
}

int Member::healthPercent() const
{
    // Multiplying before dividing keeps the fraction: 45 of 60 gives 75, while 1 of 300 rounds
    // down to 0.
    return maxHealth > 0 ? int(std::clamp<qint64>(health * 100 / maxHealth, 0, 100)) : 0;
}

Team Team::read(const Message& message)
{
    const Record head = message.head();
    Team team{.enabled = head.flag(2),
              .revive = {head.integer(4), head.integer(5)},
              .maxRevive = {head.integer(6), head.integer(7)}};
    for (const Record& record : message.records()) {
        // A slot outside 1 to 6 is dropped, and a second record for a slot replaces the first.
        if (const int slot = record.integer(1); slot >= 1 && slot <= TeamSize)
            team.members[slot] = Member::read(record);
    }
    return team;
}

const Member* Team::at(int slot) const
{
    const auto found = members.find(slot);
    return found == members.end() ? nullptr : &found->second;
}

} // namespace velmo::pokemons
