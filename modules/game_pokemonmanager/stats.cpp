/*
 * Works out how nature, tera, IVs, EVs and vitamins change a Pokemon's stats, and checks planned
 * EV changes against the limits. Stats are indexes from 0 in the order of PM_STAT_SHORT, and the
 * tables rely on that order. statMultiplier joins the nature and tera lookups, and Composition::of
 * combines it with the contribution functions into a preview. Everything is computed from the
 * arguments and constant tables, so no call depends on an earlier one.
 */
#include "game_pokemonmanager/stats.h"

#include "engine/core/text.h"
#include "gamelib/pokemon_type.h"

namespace velmo::manager {
namespace {

constexpr double PM_TERA_BONUS = 1.10;
constexpr const char* PM_STAT_SHORT[] = {"HP", "ATK", "DEF", "SP.ATK", "SP.DEF", "VEL"};

/// A row for the raised stat and a column for the lowered one. In this game natures touch HP and never speed.
constexpr const char* PM_NATURE_MOD[5][5] = {{nullptr, "Timid", "Hasty", "Jolly", "Naive"},
                                             {"Brave", nullptr, "Lonely", "Adamant", "Naughty"},
                                             {"Relaxed", "Bold", nullptr, "Impish", "Lax"},
                                             {"Quiet", "Modest", "Mild", nullptr, "Rash"},
                                             {"Sassy", "Calm", "Gentle", "Careful", nullptr}};

/// The stat that each type raises, in the order of the types' numbers.
constexpr int PM_TERA_STAT[] = {0, 3, 1, 4, 5, 0, 4, 5, 2, 3, 2, 1, 1, 1, 3, 5, 2, 4};

// Both stay -1 for a neutral or unknown nature, which matches no stat index.
struct Nature {
    int raised = -1;
    int lowered = -1;
};

// Searches the whole table for the name, with exact letter case. "Brave" sits in row 1, column 0,
// so it raises ATK and lowers HP. The diagonal is skipped because its entries are null.
Nature findNature(const QString& name)
{
    for (int raised = 0; raised < std::ssize(PM_NATURE_MOD); ++raised) {
        for (int lowered = 0; lowered < std::ssize(PM_NATURE_MOD); ++lowered) {
            if (raised != lowered && name == QLatin1StringView(PM_NATURE_MOD[raised][lowered]))
                return {raised, lowered};
        }
    }
    return {};
}

int teraStat(const QString& key)
{
    const PokemonType* type = PokemonType::find(key);
    // Subtracting the first type's number turns a type number into a table index, so the types
    // must be numbered without gaps and the table must keep an entry for each.
    return type ? PM_TERA_STAT[type->number - PokemonType::all().front().number] : -1;
}

double share(qint64 value, qint64 most)
{
    return double(std::clamp<qint64>(value, 0, most)) / double(most);
}

} // namespace

QString pmNatureDesc(const QString& nature)
{
    const auto [raised, lowered] = findNature(nature);
    return raised < 0 ? "NEUTRA" : format("+%s -%s", PM_STAT_SHORT[raised], PM_STAT_SHORT[lowered]);
}

QString pmTeraName(const QString& tera)
{
    // The text is read as a record of one field to try it as a number first; failing that, it is
    // looked up as a lowercase key.
    const PokemonType* type = PokemonType::fromNumber(Record(tera).integer(1));
    if (!type)
        type = PokemonType::find(tera.toLower());
    return type ? QString(type->key) : QString();
}

QString teraStatLabel(const QString& type)
{
    const int stat = teraStat(type);
    return stat < 0 ? "" : PM_STAT_SHORT[stat];
}

// The two effects multiply: a stat raised by both gets 1.10 * 1.10 = 1.21, and one lowered by
// nature but raised by tera gets 0.99.
double statMultiplier(const Pokemon& member, int stat)
{
    const auto [raised, lowered] = findNature(member.nature);
    const double nature = stat == raised ? 1.10 : stat == lowered ? 0.90 : 1;
    return nature * (stat == teraStat(pmTeraName(member.tera)) ? PM_TERA_BONUS : 1);
}

qint64 roundHalfUp(double value)
{
    return floorToNumber(value + 0.5);
}

IVRating getIVRating(double percent)
{
    // The order must stay descending, since the first limit reached wins. The percentage is not
    // rounded first, so 95.9 is still "EXCELENTE".
    static constexpr std::pair<int, IVRating> Grades[] = {{96, {"PERFEITO", Color::rgb(0x6ee7a8)}},
                                                          {86, {"EXCELENTE", Color::rgb(0x8ff09a)}},
                                                          {71, {"BOM", Color::rgb(0xf4c95d)}},
                                                          {51, {"REGULAR", Color::rgb(0xffb36b)}},
                                                          {31, {"RUIM", Color::rgb(0xff8f6b)}}};
    for (const auto& [least, rating] : Grades) {
        if (percent >= least)
            return rating;
    }
    return {"MUITO RUIM", Color::rgb(0xff6b78)};
}

qint64 pmStatIVContribution(qint64 base, qint64 iv)
{
    return roundHalfUp(double(base) * 0.15 * share(iv, MaxIV));
}

qint64 pmStatEVContribution(qint64 base, qint64 ev)
{
    return roundHalfUp(double(base) * 0.25 * share(ev, MaxEV));
}

qint64 pmStatVitaminContribution(qint64 base, qint64 count)
{
    // Rounds down, unlike the IV and EV parts: base 45 with 3 vitamins gives 16.2, so 16.
    return floorToNumber(double(base) * double(std::clamp<qint64>(count, 0, MaxVitamins)) / 10 * 1.2);
}

Composition Composition::of(const Pokemon& member, int stat, qint64 pending)
{
    const qint64 base = member.base[stat];
    const qint64 ev = member.evs[stat];
    Composition parts;
    // The upper limit rises to the present EVs when they already exceed MaxEV, so a stat at 260 is
    // not cut to 252 by a pending change of 0.
    parts.effectiveEV = std::clamp<qint64>(ev + pending, 0, std::max(MaxEV, ev));
    parts.nature = statMultiplier(member, stat);
    parts.base = roundHalfUp(double(base) * parts.nature);
    parts.iv = pmStatIVContribution(base, member.ivs[stat]);
    parts.evCur = pmStatEVContribution(base, ev);
    parts.evEff = pmStatEVContribution(base, parts.effectiveEV);
    parts.vit = pmStatVitaminContribution(base, member.vitaminsUsed[stat]);
    parts.bonus = member.bonus[stat];
    // The parts come from the unmultiplied base, and the multiplier is applied once to their sum;
    // using parts.base would count it twice. With base 100, 31 IVs, 252 EVs, no vitamins and a
    // multiplier of 1.1, this is (100 + 15 + 25) * 1.1 = 154. The bonus is added after,
    // unmultiplied.
    parts.preview = roundHalfUp(double(base + parts.iv + parts.evEff + parts.vit) * parts.nature) + parts.bonus;
    return parts;
}

QString evRefusal(const Pokemon& member, const Stats& changes)
{
    // The total is checked first, so its message wins when both limits are broken. Negative
    // changes offset positive ones in both sums.
    if (sum(member.evs) + sum(changes) > MaxEVTotal)
        return "[PokemonManager] Limite de 512 EV excedido.";
    if (sum(changes) > member.evpoints)
        return "[PokemonManager] Pontos EV insuficientes.";
    return {};
}

qint64 allowedEVChange(const Pokemon& member, int stat, qint64 change)
{
    // With 240 EVs, a change of +20 becomes +12 and one of -300 becomes -240.
    return std::clamp(change, -member.evs[stat], MaxEV - member.evs[stat]);
}

} // namespace velmo::manager
