#include "game_storage/forge_state.h"

namespace velmo::storage {
namespace {

constexpr size_t MaxTableRows = 32;

ForgeCandidate readCandidate(const Record& record)
{
    const auto at = [&](int field) { return record.number(field); };
    ForgeCandidate candidate{at(2), at(3), record.integer(4, -1), record.flag(11), record.flag(15), {}};
    candidate.tooltip = format("IVs: HP %d  Atq %d  Def %d  Atq.Esp %d  Def.Esp %d  Vel %d\n"
                               "EVs: %d   Boost: +%d   Amizade: %d\n\n"
                               "Clique: usar / tirar   |   Clique direito: escolher como ORIGINAL",
                               at(5), at(6), at(7), at(8), at(9), at(10), at(14), at(12), at(13));
    if (candidate.isBase)
        candidate.tooltip += "\nORIGINAL: este fica e recebe os atributos forjados";
    else if (candidate.marked)
        candidate.tooltip += "\nMATERIAL: sera consumido na forja";
    return candidate;
}

} // namespace

void ForgeState::take(const Record& record)
{
    const QString tag = record.tag();
    if (tag == u"FS") {
        species.push_back({record.text(2), record.number(3), record.flag(6)});
    } else if (tag == u"FP") {
        candidates.push_back(readCandidate(record));
    } else if (tag == u"FA" && attributes.size() < MaxTableRows) {
        attributes.push_back({record.text(2), record.number(3), record.number(4), record.number(5), record.number(6)});
    } else if (tag == u"FC" && costs.size() < MaxTableRows) {
        costs.push_back({record.text(2), record.number(3), record.number(4), record.integer(5)});
    } else if (tag == u"FX") {
        current = record.text(2);
        marked = record.number(3);
        required = record.number(4, 10);
        perfectChance = record.number(5);
        shinyChance = record.real(6);
        hasShiny = record.flag(7);
    }
}

std::optional<QString> ForgeState::settleCurrency(const std::optional<QString>& wanted) const
{
    std::optional<QString> first;
    for (const ForgeCost& cost : costs) {
        if (!cost.isAffordable())
            continue;
        if (cost.currency == wanted)
            return wanted;
        first = first.value_or(cost.currency);
    }
    return first;
}

} // namespace velmo::storage
