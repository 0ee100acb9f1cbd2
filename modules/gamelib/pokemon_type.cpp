#include "gamelib/pokemon_type.h"

#include <QStringList>

namespace velmo {
namespace {

using namespace Qt::StringLiterals;

constexpr PokemonType Types[] = {
    {11, "normal"_L1, "Normal"_L1, Color::rgb(0xc7c7b8)},    {12, "fire"_L1, "Fogo"_L1, Color::rgb(0xff5c5c)},
    {13, "fighting"_L1, "Lutador"_L1, Color::rgb(0xff8b62)}, {14, "water"_L1, "Agua"_L1, Color::rgb(0x55aaff)},
    {15, "flying"_L1, "Voador"_L1, Color::rgb(0x9aa9ff)},    {16, "grass"_L1, "Planta"_L1, Color::rgb(0x67d56f)},
    {17, "poison"_L1, "Veneno"_L1, Color::rgb(0xc77dff)},    {18, "electric"_L1, "Eletrico"_L1, Color::rgb(0xffd34d)},
    {19, "ground"_L1, "Terra"_L1, Color::rgb(0xd6a86b)},     {20, "psychic"_L1, "Psiquico"_L1, Color::rgb(0xff72b6)},
    {21, "rock"_L1, "Pedra"_L1, Color::rgb(0xc6a66b)},       {22, "ice"_L1, "Gelo"_L1, Color::rgb(0x79d9ff)},
    {23, "bug"_L1, "Inseto"_L1, Color::rgb(0xa8d84f)},       {24, "dragon"_L1, "Dragao"_L1, Color::rgb(0x8f7cff)},
    {25, "ghost"_L1, "Fantasma"_L1, Color::rgb(0x9b7acb)},   {26, "dark"_L1, "Sombrio"_L1, Color::rgb(0x9a8b9f)},
    {27, "steel"_L1, "Aco"_L1, Color::rgb(0xaebbd0)},        {28, "fairy"_L1, "Fada"_L1, Color::rgb(0xff9bd2)},
};

const PokemonType* orNull(const PokemonType* found)
{
    return found == std::end(Types) ? nullptr : found;
}

} // namespace

std::span<const PokemonType> PokemonType::all()
{
    return Types;
}

const PokemonType* PokemonType::find(const QString& key)
{
    return orNull(std::ranges::find_if(Types, [&](const PokemonType& type) { return type.key == key; }));
}

const PokemonType* PokemonType::fromNumber(int number)
{
    return orNull(std::ranges::find(Types, number, &PokemonType::number));
}

QString typeName(const QString& key)
{
    const PokemonType* type = PokemonType::find(key);
    return type ? QString(type->name) : key;
}

Color typeColor(const QString& key)
{
    const PokemonType* type = PokemonType::find(key);
    return type ? type->color : Color::rgb(0x9bb6dc);
}

QString typeNames(const QString& first, const QString& second)
{
    QStringList names;
    for (const QString& key : {first.toLower(), second.toLower()}) {
        if (!key.isEmpty() && key != u"none")
            names << typeName(key);
    }
    return names.join(" / ");
}

} // namespace velmo
