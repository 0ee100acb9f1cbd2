#include "game_pokedex/species.h"

#include "engine/core/text.h"
#include "game_pokedex/dex_types.h"
#include "gamelib/pokemon_look.h"

namespace velmo::pokedex {
namespace {

constexpr int Generations = 9;

bool matchesState(Filter::States wanted, State state)
{
    switch (wanted) {
    case Filter::States::Seen:
        return state != State::Unregistered;
    case Filter::States::Caught:
        return state == State::Caught;
    case Filter::States::Missing:
        return state != State::Caught;
    case Filter::States::All:
        break;
    }
    return true;
}

bool matchesSearch(const QString& search, const Species& species)
{
    if (const auto number = parseReal(search))
        return *number == species.number || QString::number(species.number).contains(search);
    return species.name.toLower().contains(search);
}

} // namespace

State readState(const Record& record, int field)
{
    return State(record.bounded(field, 0, int(State::Caught)));
}

Stats readStats(const Record& record, int first, int least)
{
    Stats stats;
    for (int& stat : stats)
        stat = std::max(record.integer(first++), least);
    return stats;
}

bool isSameName(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

Species Species::read(const Record& record)
{
    return {.number = record.integer(2),
            .name = record.text(3, UnknownName),
            .look = readLook(record, 4),
            .type1 = record.text(9, "none"),
            .type2 = record.text(10, "none"),
            .state = readState(record, 11),
            .generation = record.integer(12, 1)};
}

void Filter::stepType(int step)
{
    type = cycled(type, step, int(DexType::all().size()) + 1);
}

void Filter::stepGeneration(int step)
{
    generation = cycled(generation, step, Generations + 1);
}

QString Filter::typeKey() const
{
    return type == 0 ? QString() : QString(DexType::all()[size_t(type - 1)].key);
}

bool Filter::passes(const Species& species) const
{
    return matchesState(states, species.state) && (generation == 0 || generation == species.generation)
           && (type == 0 || species.type1 == typeKey() || species.type2 == typeKey()) && matchesSearch(search, species);
}

} // namespace velmo::pokedex
