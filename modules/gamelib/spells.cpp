/*
 * Holds the spell tables and answers lookups over them. The tables are constants built on first
 * use, so the pointers that the lookups return stay valid and may be kept or compared. Finders
 * that want one spell go through `with`, those that want several through `select`, and both walk
 * `SpellInfo` in table order. Runes stand in a table of their own, which the lookups by name,
 * words and id do not search.
 */
#include "gamelib/spells.h"

#include "engine/core/format.h"

namespace velmo {

const std::map<QString, SpellProfile>& SpelllistSettings()
{
    // The values are given by position, in the order of the fields of `SpellProfile`, so a field
    // added in the middle there shifts them.
    static const std::map<QString, SpellProfile> profiles{{"Default",
                                                           {"/images/game/spells/spell-icons-32x32",
                                                            {32, 32},
                                                            "/images/game/spells/spell-icons-20x20",
                                                            {20, 22},
                                                            210,
                                                            550}}};
    return profiles;
}

const std::vector<Spell>& SpellInfo()
{
    using enum VocationsServer;
    static const std::vector<Spell> spells{
        {.id = 1,
         .name = "Lantern",
         .words = "lume",
         .type = "Instant",
         .level = 2,
         .mana = 10,
         .icon = "lantern",
         .clientId = 101,
         .group = {{3, 2000}},
         .exhaustion = 2000,
         .vocations = {Knight, Paladin, Sorcerer, Druid, Monk}},
        {.id = 2,
         .name = "Mend Friend",
         .words = "sara amigo",
         .type = "Instant",
         .level = 15,
         .mana = 80,
         .icon = "mend",
         .clientId = 102,
         .group = {{2, 1000}},
         .needTarget = true,
         .parameter = true,
         .range = 7,
         .exhaustion = 1000,
         .vocations = {Druid, ElderDruid}},
        {.id = 3,
         .name = "Ember Ring",
         .words = "roda brasa",
         .type = "Instant",
         .level = 40,
         .mana = 300,
         .icon = "ring",
         .clientId = 103,
         .group = {{1, 2000}, {4, 20000}},
         .exhaustion = 20000,
         .premium = true,
         .vocations = {Sorcerer, MasterSorcerer}},
    };
    return spells;
}

const std::map<int, Spell>& SpellRunesData()
{
    // A rune is cast by its item, so it has no words here. Its id, 20, is not in `SpellInfo`:
    // `getSpellDataById(20)` gives null.
    static const std::map<int, Spell> runes{{3190,
                                             {.id = 20,
                                              .name = "Spark Rune",
                                              .type = "Rune",
                                              .level = 10,
                                              .maglevel = 1,
                                              .icon = "spark",
                                              .group = {{1, 2000}},
                                              .needTarget = true,
                                              .exhaustion = 2000}}};
    return runes;
}

namespace Spells {
namespace {

List select(const std::function<bool(const Spell&)>& wanted)
{
    List found;
    for (const Spell& spell : SpellInfo()) {
        if (wanted(spell))
            found.push_back(&spell);
    }
    return found;
}

template<typename Value>
const Spell* with(Value Spell::*field, const Value& value)
{
    // With duplicates the first in the table wins.
    const auto found = std::ranges::find(SpellInfo(), value, field);
    return found != SpellInfo().end() ? &*found : nullptr;
}

std::optional<QString> textOf(const Spell* spell, QString Spell::*field)
{
    return spell ? std::optional(spell->*field) : std::nullopt;
}

// `rank` is a place among the group ids in ascending order. Ember Ring has groups 1 and 4: rank 1
// with group 4 gives 20000, while rank 1 with group 1 gives no value, although the spell has that
// group.
std::optional<int> cooldownAt(const Spell& spell, size_t rank, int group)
{
    const auto ids = getGroupIds(spell);
    return rank < ids.size() && ids[rank] == group ? std::optional(spell.group.at(group)) : std::nullopt;
}

QString clipText(int index, QSize size)
{
    // The icons lie in one row, so just x moves: index 3 at 20 by 22 gives "60 0 20 22". The
    // product is taken in 64 bits so that a large index cannot overflow.
    return format("%d 0 %d %d", qint64(index) * size.width(), size.width(), size.height());
}

const SpellProfile* profileNamed(const QString& name)
{
    const auto found = SpelllistSettings().find(name);
    return found != SpelllistSettings().end() ? &found->second : nullptr;
}

} // namespace

List getSpellList()
{
    return select([](const Spell& spell) { return spell.profile == u"Default"; });
}

std::vector<int> getSpellIconIds()
{
    const auto ids = SpellInfo() | std::views::transform(&Spell::id);
    return {ids.begin(), ids.end()};
}

List getSpellsByVocationId(VocationsServer vocation)
{
    // The vocation must be listed itself. Lantern names Druid but not ElderDruid, so a search for
    // ElderDruid leaves it out.
    return select([&](const Spell& spell) { return std::ranges::count(spell.vocations, vocation) > 0; });
}

List filterSpellsByGroups(const List& spells, const std::vector<int>& groups)
{
    List found = spells;
    // Vectors compare in order, and `getGroupIds` gives ascending ids: {1, 4} finds Ember Ring,
    // {4, 1} finds nothing.
    std::erase_if(found, [&](const Spell* spell) { return getGroupIds(*spell) != groups; });
    return found;
}

const Spell* getSpellByName(const QString& name)
{
    return with(&Spell::name, name);
}

const Spell* getSpellByWords(const QString& words)
{
    // The table's words are in lower case and compared exactly, so the input is brought to that
    // form first.
    return getSpellDataByWords(words.toLower().trimmed());
}

const Spell* getSpellDataByWords(const QString& words)
{
    return with(&Spell::words, words);
}

const Spell* getSpellDataById(int id)
{
    return with(&Spell::id, id);
}

const Spell* getSpellByClientId(int clientId)
{
    return with(&Spell::clientId, clientId);
}

std::optional<QString> getSpellNameByWords(const QString& words)
{
    return textOf(getSpellDataByWords(words), &Spell::name);
}

std::optional<QString> getSpellProfileById(int id)
{
    return textOf(getSpellDataById(id), &Spell::profile);
}

std::optional<QString> getSpellProfileByWords(const QString& words)
{
    return textOf(getSpellDataByWords(words), &Spell::profile);
}

std::optional<QString> getSpellProfileByName(const QString& name)
{
    // Unlike `getSpellByName`, this ignores case and outer spaces.
    const List found =
        select([&](const Spell& spell) { return spell.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0; });
    return textOf(found.empty() ? nullptr : found.front(), &Spell::profile);
}

std::pair<const Spell*, QString> getSpellDataByParamWords(const QString& text)
{
    // Without a quote the whole text must be the words; it is lowered but not trimmed, so a
    // trailing space finds nothing.
    if (!text.contains(u'"'))
        return {getSpellDataByWords(text.toLower()), {}};
    const Spell* spell = getSpellByWords(text.section(u'"', 0, 0));
    // A quoted text for a spell that takes no parameter casts nothing: `lume "x` gives null,
    // though `lume` alone is a spell.
    if (!spell || !spell->parameter)
        return {};
    // The part after the first quote keeps any later one: `sara amigo "Ash"` gives Mend Friend
    // with `ash"`.
    return {spell, text.section(u'"', 1).toLower()};
}

QString getSpellFormatedName(const QString& text)
{
    for (const Spell& spell : SpellInfo()) {
        if (text.toLower() == spell.words)
            return spell.words;
        // The space after the words is part of the match, so that "sara amigos" is not read as
        // "sara amigo" with a parameter.
        if (!spell.parameter || !text.startsWith(spell.words + u' ', Qt::CaseInsensitive))
            continue;
        QString rest = text.mid(spell.words.size() + 1);
        // The words take the table's case and the parameter keeps its own. An opened quote gets
        // closed, and quotes inside it go: `SARA AMIGO "Ash` becomes `sara amigo "Ash"`. An
        // unquoted parameter stays as typed.
        return spell.words + u' ' + (rest.startsWith(u'"') ? u'"' + rest.remove(u'"') + u'"' : rest);
    }
    return text;
}

const Spell* getRuneSpellByItem(int itemId)
{
    return SpellRunesData().contains(itemId) ? &SpellRunesData().at(itemId) : nullptr;
}

bool isRuneSpell(int id)
{
    // This takes the spell's id, not the item's: 20 is a rune here, 3190 is not.
    return std::ranges::count(SpellRunesData() | std::views::values, id, &Spell::id) > 0;
}

std::vector<int> getGroupIds(const Spell& spell)
{
    // A map's keys come in ascending order; `filterSpellsByGroups` and `cooldownAt` rely on that.
    const auto ids = std::views::keys(spell.group);
    return {ids.begin(), ids.end()};
}

int getPrimaryGroup(const Spell& spell)
{
    // The primary group is the one with the lowest id, whatever order the table lists them in.
    return spell.group.empty() ? -1 : spell.group.begin()->first;
}

std::optional<int> getCooldownByGroup(const Spell& spell, int group)
{
    return cooldownAt(spell, 0, group);
}

std::optional<int> getCooldownBySecondaryGroup(const Spell& spell, int group)
{
    return cooldownAt(spell, 1, group);
}

QString getIconFileByProfile(const QString& profile)
{
    const SpellProfile* found = profileNamed(profile);
    return found ? found->iconFile : QString();
}

QString getImageClip(int index, const QString& profile)
{
    const SpellProfile* found = profileNamed(profile);
    return found ? clipText(index, found->iconSize) : QString();
}

QString getImageClipCooldown(int index, const QString& profile)
{
    const SpellProfile* found = profileNamed(profile);
    return found ? clipText(index, found->cooldownSize) : QString();
}

} // namespace Spells
} // namespace velmo
