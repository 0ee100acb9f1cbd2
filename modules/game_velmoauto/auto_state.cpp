/*
 * Turns the server's records into lists of balls and species, and answers lookups and status texts
 * from them. The readers build fresh vectors for the caller to store; the queries change nothing.
 */
#include "game_velmoauto/auto_state.h"

#include "gamelib/formatting.h"

#include <ranges>

namespace velmo::velmoauto {

Mode modeOf(const QString& key)
{
    const auto found = std::ranges::find_if(Modes, [&](const Mode& mode) { return key == mode.key; });
    return found != Modes.end() ? *found : Mode{"", Modes.front().shortText, ""};
}

QString Species::numberText() const
{
    return num > 0 ? dexNumberText(num) : QString();
}

const Ball* AutoState::ball(const QString& key) const
{
    // The result points into ballList, so it holds only until that list is replaced or changed.
    const auto found = std::ranges::find(ballList, key, &Ball::key);
    return found != ballList.end() ? &*found : nullptr;
}

bool AutoState::isListed(const QString& name) const
{
    return std::ranges::any_of(
        pokeList, [&](const Species& entry) { return entry.name.compare(name, Qt::CaseInsensitive) == 0; });
}

QString AutoState::resultsText() const
{
    if (resultsQuery.isEmpty())
        return "Digite parte do nome (ex: pidg, shiny, mega) ou o numero da dex.";
    if (resultsTotal == 0)
        return format("Nenhum pokemon encontrado para \"%s\".", resultsQuery);
    // With 120 matches and 50 rows sent, the text reads "120 encontrados (mostrando 50). Refine a
    // busca."
    if (resultsTotal > std::ssize(results))
        return format("%d encontrados (mostrando %d). Refine a busca.", resultsTotal, int(results.size()));
    return format("%d pokemon(s) encontrado(s).", resultsTotal);
}

std::vector<Ball> readBalls(const Record& record)
{
    std::vector<Ball> balls;
    // Field 2 holds nested records. One without a key is dropped, so an empty key never finds a
    // ball; one without a name shows its key.
    for (const Record& entry : record.records(2, u';', u':')) {
        if (const QString key = entry.text(1); !key.isEmpty())
            balls.push_back({key, entry.filledText(2, key), entry.integer(3), entry.integer(4)});
    }
    return balls;
}

std::vector<Species> readSpecies(const Message& message)
{
    const std::vector<Record> lines = message.records();
    std::vector<Species> species;
    // The first record is the head; a message with nothing after it gives an empty list.
    for (const Record& row : lines | std::views::drop(1)) {
        if (!row.text(1).isEmpty())
            species.push_back({row.text(1), row.bounded(2, 0, 65535), row.integer(3), row.text(4)});
    }
    return species;
}

} // namespace velmo::velmoauto
