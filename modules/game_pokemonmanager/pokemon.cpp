/*
 * Turns server records into team members and bag items, and works out which slot a held item would
 * take. Record fields are read by fixed position, so the numbers here must match the order in
 * which the server sends them. HeldBag gathers a list item by item, with one flag that tells a
 * finished list from one still arriving.
 */
#include "game_pokemonmanager/pokemon.h"

#include <numeric>

namespace velmo::manager {

qint64 sum(const Stats& stats)
{
    // The start value sets the type of the running total; a plain 0 would add up in int.
    return std::accumulate(stats.begin(), stats.end(), qint64{0});
}

Pokemon Pokemon::read(const Record& record)
{
    const auto worn = [&](int name, int clientId) {
        return WornItem{record.text(name, "-"), record.integer(clientId)};
    };
    const QString species = record.text(3, "Unknown");
    // A form in field 59 replaces the species as the shown name; "-" means there is none.
    const QString form = record.filledText(59, "-");
    Pokemon member{.index = record.integer(2),
                   .name = form == u"-" ? species : form,
                   .baseName = species,
                   .level = record.number(4),
                   .boost = record.number(5),
                   .hp = record.number(6),
                   .maxhp = record.number(7),
                   .love = record.number(8),
                   .nature = record.text(9, "-"),
                   .tera = record.text(10, "none"),
                   .type1 = record.text(12, "none").toLower(),
                   .type2 = record.text(13, "none").toLower(),
                   .evpoints = record.number(14),
                   .vitTotal = std::max<qint64>(0, record.number(34)),
                   .worn = {worn(11, 55), worn(56, 57), worn(66, 67), worn(68, 69)},
                   .isBeingUsed = record.flag(58),
                   .hasDevice = record.flag(70),
                   .evAddCount = record.number(71)};
    // Each block is six fields long: stat 2 takes its EVs from 17, IVs from 23, base from 30 and
    // bonus from 62.
    for (int stat = 0; stat < StatCount; ++stat) {
        member.evs[stat] = std::max<qint64>(0, record.number(15 + stat));
        member.ivs[stat] = record.number(21 + stat);
        member.base[stat] = record.number(28 + stat);
        member.bonus[stat] = record.number(60 + stat);
    }
    // Used counts fill fields 35 to 43 and carried ones 44 to 52, right up to the friendship pair
    // at 53, so a larger VitaminCount would make them overlap.
    for (int vitamin = 0; vitamin < VitaminCount; ++vitamin) {
        member.vitaminsUsed[vitamin] = std::max<qint64>(0, record.number(35 + vitamin));
        member.vitaminsCarried[vitamin] = std::max<qint64>(0, record.number(44 + vitamin));
    }
    member.readFriendship(record, 53);
    return member;
}

QString Pokemon::title() const
{
    if (!exists())
        return "NENHUM POKEMON";
    return name.isEmpty() ? "POKEMON" : name.toUpper();
}

void Pokemon::readFriendship(const Record& record, int first)
{
    friendship = record.bounded(first, 0, MaxFriendship);
    friendshipKills = std::max<qint64>(0, record.number(first + 1));
}

void Pokemon::wear(const QString& word, bool equipped, const WornItem& item)
{
    if (word == u"device") {
        hasDevice = equipped;
        return;
    }
    const auto* known = std::ranges::find_if(HeldSlotWords, [&](const char* slot) { return word == slot; });
    // The position in HeldSlotWords becomes the slot, so that array and the enum must keep the
    // same order.
    const auto slot = known == std::end(HeldSlotWords) ? HeldX : HeldSlot(known - HeldSlotWords);
    worn[slot] = equipped ? item : WornItem{};
}

HeldItem HeldItem::read(const Record& record)
{
    return {.id = record.number(2),
            .name = record.text(3),
            .count = record.integer(4),
            .kind = record.text(5, "held"),
            .pokemon = record.text(6),
            .clientId = record.integer(7),
            .cat = record.text(8)};
}

bool HeldItem::fits(const Pokemon& member) const
{
    const QString& species = member.baseName.isEmpty() ? member.name : member.baseName;
    // Only mega items are tied to a species, and one that names none fits nobody.
    return !isMega() || (!pokemon.isEmpty() && pokemon.compare(species, Qt::CaseInsensitive) == 0);
}

HeldItem::Target HeldItem::target(const Pokemon& member) const
{
    if (isMega())
        return {HeldEquip, member.worn[HeldEquip].isSet()};
    if (isDevice())
        return {HeldThird, member.hasDevice};
    const HeldSlot own = cat == u"Y" ? HeldY : HeldX;
    const bool taken = member.worn[own].isSet();
    // With its own slot filled, an X or Y item moves to a free third slot. If that is filled too,
    // its own slot is returned as occupied.
    if (taken && member.hasDevice && !member.worn[HeldThird].isSet())
        return {HeldThird, false};
    return {own, taken};
}

void HeldBag::add(const HeldItem& item)
{
    if (std::exchange(m_done, false))
        m_items.clear();
    // Dropping the old entry first keeps ids unique, and lets a count of 0 remove an item.
    std::erase_if(m_items, [&](const HeldItem& other) { return other.id == item.id; });
    if (item.id > 0 && !item.name.isEmpty() && item.count > 0)
        m_items.push_back(item);
}

void HeldBag::end()
{
    // A flag already set means no item came since the last end, so this list was empty and the old
    // items go.
    if (std::exchange(m_done, true))
        m_items.clear();
}

void HeldBag::forget()
{
    m_items.clear();
    m_done = true;
}

} // namespace velmo::manager
