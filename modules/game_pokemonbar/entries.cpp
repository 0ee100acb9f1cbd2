/*
 * Keeps the bar's picture of the team from three sources: full team data, the older list of names,
 * and the health of creatures on the map. `setTeam` rebuilds the entries, and from then on
 * `readNames` only renames them. `entryOf` ties a creature to an entry, whose live health then
 * changes what its tooltip says.
 */
#include "game_pokemonbar/entries.h"

#include "engine/core/text.h"
#include "engine/world/creature.h"
#include "gamelib/formatting.h"
#include "gamelib/pokemon_look.h"

namespace velmo::pokemonbar {
namespace {

/// More cards than any screen has room for.
constexpr qsizetype MaxNames = 24;

Entry nameOnly(const QString& name, int order)
{
    // The slot stays 0, which is what marks the entry as name-only.
    return {{.name = name, .genes = {.gender = {}}}, order};
}

} // namespace

std::optional<int> Entry::percent() const
{
    return maxHealth > 0 ? healthPercent() : livePercent;
}

void Entry::setLiveHealth(int percent)
{
    livePercent = std::clamp(percent, 0, 100);
    inUse = livePercent > 0;
    // With a maximum of 250, 40 percent gives 100. With no maximum known this stays 0, and
    // `percent` answers from `livePercent` instead.
    health = maxHealth * *livePercent / 100;
}

QString Entry::tooltip() const
{
    QStringList lines{isNameOnly() ? name : format("%s - Nivel %d", name, level)};
    if (maxHealth > 0)
        lines << format("HP %s / %s", amountText(health), amountText(maxHealth));
    else if (livePercent)
        lines << format("HP %d%%", *livePercent);
    lines << (inUse ? "Clique para recolher" : isFainted() ? "Desmaiado: use um revive" : "Clique para soltar");
    if (genes.isRated())
        lines << genes.ivLine() + (genes.boost > 0 ? format("  +%d", genes.boost) : QString());
    if (!genes.tags.isEmpty())
        lines << genes.tags.join(" / ");
    return lines.join(u'\n') + (order <= pokemons::TeamSize ? format(" (Ctrl+%d)", order) : QString());
}

void Roster::setTeam(const pokemons::Team& team)
{
    hasTeamData = true;
    entries.clear();
    // Order counts filled slots: members in slots 2 and 5 get orders 1 and 2.
    for (const auto& [slot, member] : team.members)
        entries.push_back({member, int(entries.size()) + 1, slot});
}

void Roster::readNames(const Message& message)
{
    QStringList names;
    for (const QString& item : message.commaList()) {
        // The last five "@" parts are the look: "pikachu@25@0@0@0@0" gives the name "pikachu" and
        // type 25. If they do not parse, the whole item is taken as the name.
        const auto look = item.count(u'@') >= 5 ? parseLook(item.section(u'@', -5), u'@') : std::nullopt;
        const QString name = look ? item.section(u'@', 0, -6) : item;
        if (look && look->type > 0)
            looks[name.toLower()] = *look;
        if (!parseReal(name) && names.size() < MaxNames)
            names << name;
    }

    if (hasTeamData) {
        for (Entry& entry : entries)
            entry.name = names.value(entry.order - 1, entry.name);
        return;
    }
    entries.clear();
    for (const QString& name : names)
        entries.push_back(nameOnly(name, int(entries.size()) + 1));
}

// The player's own summon matches whichever entry is in use, while other creatures must be near
// and share its name. The pointer holds only until the entries are rebuilt.
Entry* Roster::entryOf(const Creature& creature, Position player)
{
    const bool own = creature.kind == CreatureType::SummonOwn;
    const bool near = creature.position.z == player.z && creature.position.isInRange(player, 8, 6);
    if (creature.isPlayer() || !(own || near))
        return nullptr;
    const auto isNamesake = [&](const Entry& entry) { return entry.name.toLower() == creature.name.toLower(); };
    auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.inUse && (own || isNamesake(entry)); });
    // The team message may not have told yet that it was released.
    if (found == entries.end() && near)
        found = std::ranges::find_if(entries, isNamesake);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace velmo::pokemonbar
