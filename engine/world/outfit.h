#pragma once

#include <QColor>

namespace velmo {

/// How a creature looks.
struct Outfit {
    /// A creature thing type; with 0, the item `itemId` is shown instead.
    quint16 type = 0;
    quint16 itemId = 0;
    /// Indices for `outfitColor`.
    quint8 head = 0;
    quint8 body = 0;
    quint8 legs = 0;
    quint8 feet = 0;
    /// One bit for each addon.
    quint8 addons = 0;
    quint16 mount = 0;

    bool operator==(const Outfit&) const = default;
};

/// The outfit palette is a table of 19 columns (grey, then the hues) and 7 rows (the shades).
inline constexpr int OutfitColorColumns = 19;
inline constexpr int OutfitColorRows = 7;

/// An index outside the table gives white.
QColor outfitColor(int index);

} // namespace velmo
