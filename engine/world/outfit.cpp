/*
 * Computes a palette colour from its index, so that only the seven shades need a table.
 */
#include "engine/world/outfit.h"

#include <array>

namespace velmo {

QColor outfitColor(int index)
{
    struct Shade {
        int saturation;
        int value;
    };
    static constexpr std::array<Shade, OutfitColorRows> Shades{
        {{60, 255}, {80, 200}, {135, 250}, {160, 195}, {205, 245}, {215, 180}, {205, 115}}};
    constexpr int HueStep = 360 / (OutfitColorColumns - 1);
    constexpr int GreyStep = 34;

    if (index < 0 || index >= OutfitColorColumns * OutfitColorRows)
        return Qt::white;
    // Index 40 is column 2, row 2: hue 40, saturation 135, value 250.
    const int column = index % OutfitColorColumns;
    const int row = index / OutfitColorColumns;
    // The greys run from 255 in row 0 down to 51 in row 6.
    if (column == 0)
        return QColor::fromHsv(0, 0, 255 - row * GreyStep).toRgb();
    const Shade shade = Shades[size_t(row)];
    // Column 18 reaches 360, which wraps to hue 0.
    return QColor::fromHsv(column * HueStep % 360, shade.saturation, shade.value).toRgb();
}

} // namespace velmo
