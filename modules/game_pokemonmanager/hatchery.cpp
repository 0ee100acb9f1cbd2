/*
 * Turns the server's hatching records into plain state and works out what an incubator is doing at
 * a given moment. The state is derived from start time and duration and is not stored, so an egg
 * becomes ready without a further message. Reading a slot also measures the gap between the
 * server's clock and the client's, which callers add to their own time before asking for a state.
 */
#include "game_pokemonmanager/hatchery.h"

#include "gamelib/duration.h"

namespace velmo::manager {

Incubator::State Incubator::state(qint64 now) const
{
    if (!unlocked)
        return Locked;
    // Without an egg or a start time the slot is free, and the clock plays no part.
    if (eggId <= 0 || startedAt <= 0)
        return Free;
    // The last second counts as done: started at 1000 with a duration of 300, the egg is
    // incubating at 1299 and ready at 1300.
    return elapsed(now) < duration ? Incubating : Ready;
}

const IncubatorKind* Incubator::kind() const
{
    // The id may be a place from 1 to 4 or an item id such as 39337. The place is tried first,
    // then the item id, and last the duration.
    if (incubatorId >= 1 && incubatorId <= std::ssize(incubatorItems))
        return &incubatorItems[incubatorId - 1];
    auto found = std::ranges::find(incubatorItems, incubatorId, &IncubatorKind::itemId);
    if (found == incubatorItems.end())
        found = std::ranges::find(incubatorItems, duration, &IncubatorKind::duration);
    return found == incubatorItems.end() ? nullptr : &*found;
}

void Hatchery::readStepEgg(const Record& record)
{
    // A limit of zero or less becomes the default, which keeps later divisions by it valid. Steps
    // are held within it: 12000 of 10000 is stored as 10000.
    const qint64 limit = record.number(4) > 0 ? record.number(4) : DefaultStepLimit;
    stepEgg = {record.number(2), std::clamp<qint64>(record.number(3), 0, limit), limit};
}

void Hatchery::readSlot(const Record& record, qint64 now)
{
    const qint64 slot = record.number(2);
    // Slots count from 1; a number outside the array is dropped before it is used as an index.
    if (slot < 1 || slot > std::ssize(incubators))
        return;
    incubators[slot - 1] = {.unlocked = record.real(3) == 1,
                            .cost = record.number(4),
                            .eggId = record.number(5),
                            .startedAt = record.number(6),
                            .incubatorId = record.number(8),
                            .duration = record.number(9, incubatorDuration),
                            .crecheName = record.text(10) == u"-" ? QString() : record.text(10)};
    // Server time minus client time: 1050 against 1000 gives 50. If the field is absent the offset
    // is 0.
    incubatorServerOffset = record.number(7, now) - now;
}

void Hatchery::readStock(const Record& record)
{
    pokeEggCount = record.number(2);
    for (int kind = 0; kind < std::ssize(incubatorItems); ++kind) {
        incubatorCounts[kind] = record.number(3 + kind);
        // Counts occupy fields 3 to 6 and sprites 7 to 10. A sprite that is not positive leaves
        // the earlier one in place.
        if (const int sprite = record.integer(7 + kind); sprite > 0)
            incubatorClientIds[kind] = sprite;
    }
}

void Hatchery::readEggs(const Record& record)
{
    pokeEggClientId = record.integer(2);
    crecheEggs.clear();
    for (int field = 3; record.has(field); ++field) {
        // Each field from 3 on is one egg, with its own parts split by semicolons; one without an
        // id is skipped.
        const Record egg(record.text(field), u';');
        if (!egg.text(1).isEmpty())
            crecheEggs.push_back({egg.text(1), egg.text(2, "?"), egg.integer(3), egg.number(4), egg.text(5, "N")});
    }
    // A chosen egg that is no longer in the list must not be sent later, so the choice falls back
    // to the random egg.
    if (std::ranges::find(crecheEggs, incubEggChoice, &CrecheEgg::id) == crecheEggs.end())
        incubEggChoice.clear();
}

QString formatIncubatorTime(qint64 seconds)
{
    // With a day or more left, the seconds are dropped.
    const Duration left(seconds);
    return left.days > 0 ? format("%02dd %02dh %02dm", left.days, left.hours, left.minutes)
                         : format("%02dh %02dm %02ds", left.hours, left.minutes, left.seconds);
}

} // namespace velmo::manager
