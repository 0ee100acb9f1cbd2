/*
 * Turns server records into the running craft, the waiting queue and the rewards, and works out
 * progress from a stored finishing time, so nothing has to be counted down between records.
 */
#include "game_profissoes/workshop.h"

namespace velmo::profissoes {

using std::chrono::seconds;

int ProfessionCraft::percent(Millis now) const
{
    const Millis total = seconds(std::max(1, duration));
    // With a duration of 20 s and 5 s left this is (20000 - 5000) * 100 / 20000 = 75. The total is
    // at least one second, which avoids dividing by zero.
    return int(std::clamp<qint64>((total - left(now)) * 100 / total, 0, 100));
}

void Workshop::readQueue(const Record& record, const Catalogue& catalogue, Millis now)
{
    queue.clear();
    for (const Record& entry : record.records(5, u';', u':')) {
        if (!entry.text(1).isEmpty() && !entry.rest(2).isEmpty())
            queue.push_back({entry.text(1), entry.rest(2)});
    }
    queueCount = record.integer(4);

    const QString id = record.text(2);
    const int remaining = record.integer(3);
    if (id.isEmpty()) {
        // An empty id means nothing is being made. An id with no time remaining matches neither
        // branch and leaves the current craft untouched.
        crafting.reset();
    } else if (remaining > 0) {
        const ProfessionRecipe* recipe = catalogue.find(id);
        // The bar is never shorter than the time left: a 30 s recipe with 45 s remaining gets 45.
        crafting = {id, now + seconds(remaining), catalogue.nameOf(id),
                    std::max(recipe ? recipe->duration : 0, remaining)};
    }
}

void Workshop::start(const QString& recipeId, int duration, const QString& name, Millis now)
{
    crafting = {recipeId, now + seconds(duration), name, duration};
}

void Workshop::readRewards(const Record& record)
{
    rewards.clear();
    for (const Record& entry : record.records(3, u';', u':')) {
        const auto slot = entry.optionalNumber(1);
        // Entries with an unreadable slot or an empty field among 2 to 5 are skipped.
        if (slot
            && std::ranges::none_of(std::array{2, 3, 4, 5}, [&](int field) { return entry.text(field).isEmpty(); }))
            rewards.push_back({*slot, entry.text(3), entry.integer(4), entry.number(5)});
    }
}

} // namespace velmo::profissoes
