#include "game_pokemonmanager/cache.h"

namespace velmo::manager {
namespace {

bool isSlot(int index)
{
    return index >= 1 && index <= TeamSize;
}

void readPoints(Training& training, const Record& record, int first)
{
    training.totalPoints = std::max<qint64>(0, record.number(first));
    training.spentPoints = std::max<qint64>(0, record.number(first + 1));
}

EvolutionOption readOption(const Record& record)
{
    return {.target = record.text(4, "?"),
            .needLevel = record.number(5),
            .needLove = record.number(6),
            .stoneId = record.number(7),
            .stoneClientId = record.integer(8),
            .stoneName = record.text(9, "-"),
            .stoneNeed = record.number(10),
            .stoneHave = record.number(11),
            .tokens = record.number(12),
            .canLevel = record.flag(13),
            .byItemOnly = record.flag(15)};
}

} // namespace

qint64 Training::learnedCount() const
{
    return std::ranges::count_if(moves, [](const auto& entry) { return entry.second.unlocked; });
}

bool Cache::apply(const Record& record, qint64 now)
{
    const QString tag = record.tag();
    if (tag == u"PROFILE") {
        profile = Profile::read(record, now);
    } else if (tag == u"RESPECT") {
        respect = std::max<qint64>(0, record.number(2));
    } else if (tag == u"FRIENDSHIP") {
        if (const auto found = pokemon.find(record.integer(2)); found != pokemon.end())
            found->second.readFriendship(record, 3);
    } else {
        return applyTeam(record) || applyTraining(record) || applyHeld(record) || applyEvolution(record)
               || hatchery.apply(record, now);
    }
    return true;
}

const Pokemon& Cache::member() const
{
    static const Pokemon nobody;
    const auto found = pokemon.find(selected);
    return found == pokemon.end() ? nobody : found->second;
}

bool Cache::select(int index)
{
    if (!pokemon.contains(index))
        return false;
    selected = index;
    // Or the answer to a refresh that is under way would take the choice back.
    if (keepSelected)
        keepSelected = index;
    evPending = {};
    armedStone = 0;
    return true;
}

void Cache::forgetTeam()
{
    pokemon.clear();
    for (auto& [slot, training] : m_training) {
        training.moves.clear();
        training.ability.clear();
        training.abilityDesc.clear();
    }
    selected = 1;
    keepSelected.reset();
    evPending = {};
}

void Cache::forgetTraining()
{
    m_training.clear();
}

void Cache::forgetHeldItems()
{
    heldItems.clear();
    m_heldListDone = true;
}

bool Cache::applyTeam(const Record& record)
{
    const QString tag = record.tag();
    if (tag == u"CLEAR") {
        if (!keepSelected && !pokemon.empty())
            keepSelected = selected;
        pokemon.clear();
        selected = keepSelected.value_or(1);
        evPending = {};
    } else if (tag == u"POKEMON") {
        addMember(Pokemon::read(record));
    } else if (tag == u"END") {
        repairSelection();
        keepSelected.reset();
    } else if (tag == u"EV_APPLIED") {
        evPending = {};
    } else if (tag != u"VITAMIN_APPLIED") {
        return false;
    }
    armedStone = 0;
    return true;
}

void Cache::addMember(const Pokemon& member)
{
    if (!isSlot(member.index))
        return;
    pokemon[member.index] = member;
    m_training[member.index].moves.clear();
    if (keepSelected == member.index)
        selected = member.index;
    repairSelection();
}

void Cache::repairSelection()
{
    if (!pokemon.contains(selected))
        selected = pokemon.empty() ? 1 : pokemon.begin()->first;
}

bool Cache::applyTraining(const Record& record)
{
    if (!isSlot(record.integer(2)))
        return false;
    const QString tag = record.tag();
    Training& training = m_training[record.integer(2)];
    if (tag == u"ABILITY" && !record.text(3).isEmpty()) {
        training.ability = record.text(3);
        training.abilityDesc = record.text(4);
    } else if (tag == u"MOVE" && record.integer(3) > 0 && !record.text(4).isEmpty()) {
        training.moves[record.integer(3)] = {.name = record.text(4),
                                             .level = record.number(5, 1),
                                             .cost = record.number(6, 1),
                                             .unlocked = record.flag(7),
                                             .power = record.number(8),
                                             .kind = record.text(9)};
    } else if (tag == u"MOVE_POINTS") {
        readPoints(training, record, 3);
    } else if (tag == u"MOVE_LEARNED" || tag == u"MOVE_FORGOTTEN") {
        readPoints(training, record, 4);
        for (auto& [index, move] : training.moves) {
            if (move.name.compare(record.text(3), Qt::CaseInsensitive) == 0)
                move.unlocked = tag == u"MOVE_LEARNED";
        }
    } else if (tag == u"COMBO") {
        training.combo.setSaved(record.list(3));
    } else {
        return false;
    }
    return true;
}

bool Cache::applyHeld(const Record& record)
{
    const QString tag = record.tag();
    if (tag == u"HELD_ITEM") {
        addHeldItem({.id = record.number(2),
                     .name = record.text(3),
                     .count = record.integer(4),
                     .kind = record.text(5, "held"),
                     .pokemon = record.text(6),
                     .clientId = record.integer(7),
                     .cat = record.text(8)});
    } else if (tag == u"HELD_END") {
        if (std::exchange(m_heldListDone, true))
            heldItems.clear();
    } else if (tag == u"HELD_EQUIPPED" || tag == u"HELD_REMOVED") {
        wear(record, tag == u"HELD_EQUIPPED");
    } else {
        return false;
    }
    return true;
}

void Cache::addHeldItem(const HeldItem& item)
{
    if (std::exchange(m_heldListDone, false))
        heldItems.clear();
    std::erase_if(heldItems, [&](const HeldItem& other) { return other.id == item.id; });
    if (item.id > 0 && !item.name.isEmpty() && item.count > 0)
        heldItems.push_back(item);
}

void Cache::wear(const Record& record, bool equipped)
{
    const auto found = pokemon.find(record.integer(2));
    if (found == pokemon.end())
        return;
    const QString word = record.text(3);
    if (word == u"device") {
        found->second.hasDevice = equipped;
        return;
    }
    const auto* known = std::ranges::find_if(HeldSlotWords, [&](const char* slot) { return word == slot; });
    const auto slot = known == std::end(HeldSlotWords) ? HeldX : HeldSlot(known - HeldSlotWords);
    found->second.worn[slot] = equipped ? WornItem{record.text(4, "-"), record.integer(5)} : WornItem{};
}

bool Cache::applyEvolution(const Record& record)
{
    const QString tag = record.tag();
    if (tag == u"EVO_START") {
        evo = Evolution{.slot = record.integer(2),
                        .tokens = record.number(4),
                        .busy = record.flag(5),
                        .loading = record.optionalNumber(6) != 0};
        armedStone = 0;
        return !evo->loading;
    }
    if (tag == u"EVO" && evo && evo->slot == record.integer(2)) {
        evo->list[record.integer(3)] = readOption(record);
        evo->loading = false;
    } else if (tag != u"EVO_DONE" && tag != u"EVO_ERROR") {
        return false;
    }
    armedStone = 0;
    return true;
}

} // namespace velmo::manager
