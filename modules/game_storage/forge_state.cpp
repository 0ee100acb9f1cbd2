/*
 * Turns the server's Forge records into the lists and numbers the page draws. The four list
 * readers append and never clear, so a new listing has to start from empty vectors. readCurrent()
 * overwrites its values instead.
 */
#include "game_storage/forge_state.h"

namespace velmo::storage {
namespace {

// Limits attributes and costs; a 33rd row is ignored.
constexpr size_t MaxTableRows = 32;

ForgeCandidate candidateOf(const Record& record)
{
    const auto at = [&](int field) { return record.number(field); };
    // Without a percentage the record yields -1, which the page draws as a dash.
    ForgeCandidate candidate{at(2), at(3), record.integer(4, -1), record.flag(11), record.flag(15), {}};
    candidate.tooltip = format("IVs: HP %d  Atq %d  Def %d  Atq.Esp %d  Def.Esp %d  Vel %d\n"
                               "EVs: %d   Boost: +%d   Amizade: %d\n\n"
                               "Clique: usar / tirar   |   Clique direito: escolher como ORIGINAL",
                               at(5), at(6), at(7), at(8), at(9), at(10), at(14), at(12), at(13));
    // The original may be marked as well, so it is tested first; otherwise it would be described
    // as material to be consumed.
    if (candidate.isBase)
        candidate.tooltip += "\nORIGINAL: este fica e recebe os atributos forjados";
    else if (candidate.marked)
        candidate.tooltip += "\nMATERIAL: sera consumido na forja";
    return candidate;
}

} // namespace

void ForgeState::readSpecies(const Record& record)
{
    species.push_back({record.text(2), record.number(3), record.flag(6)});
}

void ForgeState::readCandidate(const Record& record)
{
    candidates.push_back(candidateOf(record));
}

void ForgeState::readAttribute(const Record& record)
{
    if (attributes.size() < MaxTableRows)
        attributes.push_back({record.text(2), record.number(3), record.number(4), record.number(5), record.number(6)});
}

void ForgeState::readCost(const Record& record)
{
    if (costs.size() < MaxTableRows)
        costs.push_back({record.text(2), record.number(3), record.number(4), record.integer(5)});
}

void ForgeState::readCurrent(const Record& record)
{
    current = record.text(2);
    marked = record.number(3);
    // Falls back to 10, the same as the member's default.
    required = record.number(4, 10);
    perfectChance = record.number(5);
    shinyChance = record.real(6);
    hasShiny = record.flag(7);
}

std::optional<QString> ForgeState::settleCurrency(const std::optional<QString>& wanted) const
{
    std::optional<QString> first;
    for (const ForgeCost& cost : costs) {
        if (!cost.isAffordable())
            continue;
        // Suppose A is too dear while B and C can be paid. Wanting C gives C; wanting A, or
        // nothing, gives B.
        if (cost.currency == wanted)
            return wanted;
        // Keeps the first affordable currency once it is set.
        first = first.value_or(cost.currency);
    }
    // Empty when no cost can be paid.
    return first;
}

} // namespace velmo::storage
