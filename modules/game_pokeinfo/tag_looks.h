#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"
#include "gamelib/pokemon_genes.h"

namespace velmo::pokeinfo {

/// What the server tells of a Pokémon on the map.
struct PokemonInfo {
    PokemonGenes genes;
    QString type1;
    QString type2;
    QString tera;

    static PokemonInfo read(const Record& record);
};

struct Title {
    QString text;
    Color color;

    /// The text may end in "~" and its colour.
    static Title read(const QString& text);
};

struct TypeChip {
    QLatin1StringView key;
    Color color;

    QString label() const;
    Color textColor() const;
};

/// All that a Pokémon's tag shows. Icons are names in the module's picture folder; an empty text is left out.
struct PokemonLook {
    QString groupIcon;
    QString genderIcon;
    QString name;
    Color nameColor;
    QString level;
    QString boost;
    bool exclusive = false;
    std::vector<TypeChip> chips;
    Color barColor;

    /// The creature's name may carry level and boost: "Shiny Ponyta [27] +3".
    static PokemonLook of(const QString& creatureName, const PokemonInfo& info);
};

} // namespace velmo::pokeinfo
