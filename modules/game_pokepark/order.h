#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::pokepark {

inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 50;

/// The shop's own price of a species, when it has one. The server charges its own in any case.
std::optional<qint64> basePrice(const QString& species);
/// The names of a message that can go into a talk line: one with "|" or a line break would add fields.
QStringList offeredSpecies(const QStringList& names);

/// What the player is choosing for one species.
struct Order {
    QString species;
    int level = LowestLevel;
    bool tera = false;
    bool mega = false;

    /// Only two species come as megas, by their exact names.
    bool megaOffered() const { return species == u"Garchomp" || species == u"Lopunny"; }
    /// Two a level above the first, and 500 for each of tera and mega.
    std::optional<qint64> price() const;
};

} // namespace velmo::pokepark
