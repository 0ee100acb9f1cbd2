#pragma once

#include <QStringList>

namespace velmo {

class Widget;

/// What sets one Pokémon apart from its species. Each message has its own places and defaults for these.
struct PokemonGenes {
    /// "M", "F" or "N".
    QString gender = "N";
    int stars = 0;
    /// Below 0 the server has sent no rating.
    int ivPct = -1;
    int boost = 0;
    /// Such as "Shiny", "Mega", "Tera" and "Lendario".
    QStringList tags;

    bool operator==(const PokemonGenes&) const = default;

    bool isRated() const { return ivPct >= 0; }
    bool isPerfect() const { return ivPct >= 100; }
    /// For a tooltip: "IV 87% (4 estrelas)". Empty without a rating.
    QString ivLine() const;
};

/// What a gender other than "M", "F" and "N" shows.
enum class OtherGender { Neutral, Nothing };

/// Draws the mark on a `GenderMark`, or on any picture.
void showGender(const Widget& mark, const QString& gender, OtherGender other = OtherGender::Neutral);
/// Lights a `StarRow`, or hides it when there is no rating.
void showStars(const Widget& row, const PokemonGenes& genes);

} // namespace velmo
