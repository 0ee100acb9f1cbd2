#pragma once

#include "engine/core/color.h"

#include <QString>

#include <span>

namespace velmo::pokedex {

struct DexType {
    QLatin1StringView key;
    Color color;

    /// In the order in which the filter goes through them.
    static std::span<const DexType> all();
    /// Null for an unknown key.
    static const DexType* find(const QString& key);

    /// What reads on its colour.
    Color textColor() const;
};

} // namespace velmo::pokedex
