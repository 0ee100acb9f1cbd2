#include "game_pokeinfo/tag_looks.h"

#include "engine/core/text.h"
#include "engine/ui/palette.h"
#include "gamelib/pokemon_type.h"

#include <QRegularExpression>

namespace velmo::pokeinfo {
namespace {

using namespace Qt::StringLiterals;

constexpr Color TITLE_COLOR = Color::rgb(0xff6a3c);
constexpr Color POKE_NAME_COLOR = Color::rgb(0xffffff);

constexpr TypeChip TYPE_COLOR[] = {
    {"bug"_L1, Color::rgb(0x8fae1b)},      {"dark"_L1, Color::rgb(0x5a4a40)},   {"dragon"_L1, Color::rgb(0x5b3fd6)},
    {"electric"_L1, Color::rgb(0xf2c400)}, {"fairy"_L1, Color::rgb(0xe86fb0)},  {"fighting"_L1, Color::rgb(0xc0392b)},
    {"fire"_L1, Color::rgb(0xe8742a)},     {"flying"_L1, Color::rgb(0x5e8de0)}, {"ghost"_L1, Color::rgb(0x6a4fa0)},
    {"grass"_L1, Color::rgb(0x3fa53b)},    {"ground"_L1, Color::rgb(0xc49a4a)}, {"ice"_L1, Color::rgb(0x5fc7d6)},
    {"normal"_L1, Color::rgb(0x8f8f7a)},   {"poison"_L1, Color::rgb(0x9a3fa0)}, {"psychic"_L1, Color::rgb(0xe0457a)},
    {"rock"_L1, Color::rgb(0xa8903a)},     {"steel"_L1, Color::rgb(0x5f8fb0)},  {"water"_L1, Color::rgb(0x3a7be0)},
};

struct NameStyle {
    const char* key;
    const char* icon;
    Color nameColor;
    Color barColor;
};

/// A Pokémon takes the first that it has.
constexpr NameStyle NAME_STYLES[] = {
    {"Perfeito", "perfect", Color::rgb(0xffe680), Color::rgb(0xf2c400)},
    {"Lendario", "crown", POKE_NAME_COLOR, Color::rgb(0xf2c400)},
    {"Mega", "", POKE_NAME_COLOR, Color::rgb(0xa35cff)},
    {"Shiny", "shiny", POKE_NAME_COLOR, Color::rgb(0xff6ad5)},
    {"Tera", "", POKE_NAME_COLOR, Color::rgb(0x3fd8ff)},
};

const TypeChip* chipOf(const QString& key)
{
    const auto found = std::ranges::find_if(TYPE_COLOR, [&](const TypeChip& chip) { return chip.key == key; });
    return found == std::end(TYPE_COLOR) ? nullptr : found;
}

std::vector<TypeChip> chipsOf(const PokemonInfo& info)
{
    const bool teraIsNew = info.tera != info.type1 && info.tera != info.type2;
    std::vector<TypeChip> chips;
    for (const QString& key : {info.type1, info.type2, teraIsNew ? info.tera : QString()}) {
        if (const TypeChip* chip = chipOf(key))
            chips.push_back(*chip);
    }
    return chips;
}

NameStyle styleOf(const QString& baseName, const PokemonInfo& info)
{
    QStringList groups = info.genes.tags;
    if (info.genes.isPerfect())
        groups << "Perfeito";
    for (const QString form : {"Mega", "Shiny"}) {
        if (baseName.startsWith(form + u' '))
            groups << form;
    }
    for (const NameStyle& style : NAME_STYLES) {
        if (groups.contains(style.key))
            return style;
    }
    const TypeChip* first = chipOf(info.type1);
    return {"", "", POKE_NAME_COLOR, first ? first->color : palette::success};
}

} // namespace

PokemonInfo PokemonInfo::read(const Record& record)
{
    return {.genes = {.gender = record.text(3),
                      .stars = record.integer(6, 1),
                      .ivPct = record.integer(7),
                      .boost = record.integer(8),
                      .tags = record.list(10)},
            .type1 = record.text(4),
            .type2 = record.text(5),
            .tera = record.text(11)};
}

Title Title::read(const QString& text)
{
    static const QRegularExpression suffix("~(#[[:xdigit:]]+)\\z");
    const auto found = suffix.match(text);
    if (!found.hasMatch())
        return {text, TITLE_COLOR};
    return {text.left(found.capturedStart()), Color::parse(found.captured(1)).value_or(TITLE_COLOR)};
}

QString TypeChip::label() const
{
    return typeName(key).toUpper();
}

Color TypeChip::textColor() const
{
    return Color::rgb(key == "electric"_L1 || key == "ice"_L1 ? 0x1a1200 : 0xffffff);
}

PokemonLook PokemonLook::of(const QString& creatureName, const PokemonInfo& info)
{
    static const QRegularExpression form(R"(\A(.*?) \[([^\]]*)\](?:[^+]*\+(\d+))?)");
    static const QRegularExpression nonDigit("\\D");
    const auto parts = form.match(creatureName);
    const QString name = parts.hasMatch() ? parts.captured(1) : creatureName;
    const QString level = parts.captured(2).remove(nonDigit);
    const qint64 boost = info.genes.boost > 0 ? info.genes.boost : parseNumber(parts.captured(3)).value_or(0);
    const QString& gender = info.genes.gender;
    const NameStyle style = styleOf(name, info);
    return {.groupIcon = style.icon,
            .genderIcon = gender == u"M"   ? "g_male"
                          : gender == u"F" ? "g_female"
                                           : "g_none",
            .name = name,
            .nameColor = style.nameColor,
            .level = level.isEmpty() ? QString() : "Lv " + level,
            .boost = boost > 0 ? format("+%d", boost) : QString(),
            .exclusive = info.genes.tags.contains("Exclusivo"),
            .chips = chipsOf(info),
            .barColor = style.barColor};
}

} // namespace velmo::pokeinfo
