/*
 * Works out the price shown for an order, from a fixed table of species and additions for level
 * and options. It also filters the species names that the shop may offer.
 */
#include "game_pokepark/order.h"

#include <QHash>

namespace velmo::pokepark {
namespace {

constexpr qint64 LevelStep = 2;
constexpr qint64 OptionPrice = 500;

const QHash<QString, qint64>& prices()
{
    static const QHash<QString, qint64> table{
        {"Milotic", 250},   {"Wailord", 250},   {"Hippowdon", 100}, {"Garchomp", 250},  {"Rampardos", 225},
        {"Bastiodon", 225}, {"Rhyperior", 250}, {"Drapion", 200},   {"Flygon", 175},    {"Gliscor", 125},
        {"Cradily", 100},   {"Armaldo", 100},   {"Vespiquen", 125}, {"Kricketune", 25}, {"Yanmega", 100},
        {"Pachirisu", 50},  {"Roserade", 85},   {"Kecleon", 75},    {"Cherrim", 50},    {"Lopunny", 75},
        {"Beautifly", 50},  {"Tropius", 125},   {"Breloom", 75},    {"Dustox", 50},     {"Toxicroak", 185},
        {"Carnivine", 70},  {"Shiftry", 125},   {"Seviper", 75},    {"Tangrowth", 250}, {"Mothim", 65},
        {"Pelipper", 120},  {"Ludicolo", 175},  {"Drifblim", 175},
    };
    return table;
}

} // namespace

std::optional<qint64> basePrice(const QString& species)
{
    // The name must match exactly, case included.
    const auto found = prices().constFind(species);
    return found == prices().constEnd() ? std::nullopt : std::optional(*found);
}

QStringList offeredSpecies(const QStringList& names)
{
    QStringList offered;
    // An unfit name is left out whole rather than cleaned; the rest keep their order.
    for (const QString& name : names)
        if (!name.contains(u'|') && !name.contains(u'\n') && !name.contains(u'\r'))
            offered << name;
    return offered;
}

std::optional<qint64> Order::price() const
{
    const std::optional<qint64> base = basePrice(species);
    if (!base)
        return std::nullopt;
    // Garchomp at level 50 with both options costs 250 + 2 * 49 + 500 + 500 = 1348. A mega flag on
    // a species without one adds nothing.
    return *base + LevelStep * (level - LowestLevel) + (tera ? OptionPrice : 0)
           + (mega && megaOffered() ? OptionPrice : 0);
}

} // namespace velmo::pokepark
