#pragma once

#include "engine/core/color.h"

#include <QString>

#include <span>

namespace velmo {

struct PokemonType {
    /// How the server writes it where it sends a number.
    int number;
    /// How the server writes it everywhere else.
    QLatin1StringView key;
    QLatin1StringView name;
    /// For text on the dark theme. The name tags and the Pokédex have darker ones of their own.
    Color color;

    /// The eighteen, by number.
    static std::span<const PokemonType> all();
    /// Null for any other key, also for one in upper case.
    static const PokemonType* find(const QString& key);
    static const PokemonType* fromNumber(int number);
};

/// The name that the player reads; an unknown key stands for itself.
QString typeName(const QString& key);
/// An unknown key is a pale blue.
Color typeColor(const QString& key);
/// "Fogo / Voador". An empty key and "none" are left out.
QString typeNames(const QString& first, const QString& second);

} // namespace velmo
