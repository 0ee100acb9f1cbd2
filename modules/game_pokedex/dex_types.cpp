/*
 * Holds the fixed table of types with their colours, finds a type by its key and picks a readable
 * text colour for it. Both all and find hand out views into this constant table, so their results
 * stay valid for the whole run.
 */
#include "game_pokedex/dex_types.h"

namespace velmo::pokedex {
namespace {

using namespace Qt::StringLiterals;

constexpr DexType Types[] = {
    {"normal"_L1, Color::rgb(0xa8a77a)},   {"fire"_L1, Color::rgb(0xee8130)},    {"water"_L1, Color::rgb(0x6390f0)},
    {"electric"_L1, Color::rgb(0xf7d02c)}, {"grass"_L1, Color::rgb(0x7ac74c)},   {"ice"_L1, Color::rgb(0x96d9d6)},
    {"fighting"_L1, Color::rgb(0xc22e28)}, {"poison"_L1, Color::rgb(0xa33ea1)},  {"ground"_L1, Color::rgb(0xe2bf65)},
    {"flying"_L1, Color::rgb(0xa98ff3)},   {"psychic"_L1, Color::rgb(0xf95587)}, {"bug"_L1, Color::rgb(0xa6b91a)},
    {"rock"_L1, Color::rgb(0xb6a136)},     {"ghost"_L1, Color::rgb(0x735797)},   {"dragon"_L1, Color::rgb(0x6f35fc)},
    {"dark"_L1, Color::rgb(0x705746)},     {"steel"_L1, Color::rgb(0xb7b7ce)},   {"fairy"_L1, Color::rgb(0xd685ad)},
};

} // namespace

std::span<const DexType> DexType::all()
{
    return Types;
}

const DexType* DexType::find(const QString& key)
{
    // The key must match exactly, in lower case as in the table.
    const auto found = std::ranges::find_if(Types, [&](const DexType& type) { return type.key == key; });
    return found == std::end(Types) ? nullptr : found;
}

Color DexType::textColor() const
{
    const QColor plate = color.toQColor();
    // Weighs the channels by how bright they look to the eye. Fire, 0xee8130, comes to about 152
    // and gets dark text; ghost, 0x735797, comes to about 103 and gets white.
    const double brightness = 0.299 * plate.red() + 0.587 * plate.green() + 0.114 * plate.blue();
    return Color::rgb(brightness > 150 ? 0x0a1320 : 0xffffff);
}

} // namespace velmo::pokedex
