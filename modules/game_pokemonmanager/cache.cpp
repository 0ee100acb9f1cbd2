/*
 * Holds the team, the selection and each slot's training while the server sends the team record by
 * record. beginList() empties the team, add() fills one slot at a time and endList() closes the
 * list. In between, m_keepSelected remembers who should be selected, while m_selected may rest on
 * a member that has already arrived. Training sits in a map of its own, so emptying the team does
 * not lose points or combos.
 */
#include "game_pokemonmanager/cache.h"

namespace velmo::manager {
namespace {

bool isSlot(int index)
{
    return index >= 1 && index <= TeamSize;
}

Move::Teaching teachingOf(const QString& kind)
{
    // Any other word, an empty one included, counts as taught by level.
    static const QHash<QString, Move::Teaching> Kinds{{"TM", Move::ByTm}, {"SK", Move::BySketch}};
    return Kinds.value(kind, Move::ByLevel);
}

} // namespace

std::optional<std::pair<int, Move>> Move::read(const Record& record)
{
    if (record.integer(3) <= 0 || record.text(4).isEmpty())
        return std::nullopt;
    return std::pair{record.integer(3), Move{.name = record.text(4),
                                             .level = record.number(5, 1),
                                             .cost = record.number(6, 1),
                                             .unlocked = record.flag(7),
                                             .power = record.number(8),
                                             .teaching = teachingOf(record.text(9))}};
}

qint64 Training::learnedCount() const
{
    return std::ranges::count_if(moves, [](const auto& entry) { return entry.second.unlocked; });
}

void Training::readPoints(const Record& record, int first)
{
    totalPoints = std::max<qint64>(0, record.number(first));
    spentPoints = std::max<qint64>(0, record.number(first + 1));
}

void Training::markLearned(const QString& name, bool learned)
{
    for (auto& [index, move] : moves) {
        if (move.name.compare(name, Qt::CaseInsensitive) == 0)
            move.unlocked = learned;
    }
}

const Pokemon& Cache::member() const
{
    // One shared empty object lets the method return a reference even when the slot has no member.
    static const Pokemon nobody;
    const auto found = m_pokemon.find(m_selected);
    return found == m_pokemon.end() ? nobody : found->second;
}

const Training& Cache::training() const
{
    static const Training none;
    const auto found = m_training.find(m_selected);
    return found == m_training.end() ? none : found->second;
}

bool Cache::select(int index)
{
    if (!m_pokemon.contains(index))
        return false;
    m_selected = index;
    // Or the answer to a refresh that is under way would take the choice back.
    if (m_keepSelected)
        m_keepSelected = index;
    return true;
}

void Cache::beginList()
{
    if (!m_keepSelected && !m_pokemon.empty())
        m_keepSelected = m_selected;
    m_pokemon.clear();
    m_selected = m_keepSelected.value_or(1);
}

void Cache::add(const Pokemon& member)
{
    if (!isSlot(member.index))
        return;
    m_pokemon[member.index] = member;
    // Only the moves are dropped, since they are sent again after the member; the first access
    // also creates the slot's entry.
    m_training[member.index].moves.clear();
    // If 3 is kept and 1 arrives first, the repair below selects 1 for the time being, and this
    // line goes back to 3 once it comes.
    if (m_keepSelected == member.index)
        m_selected = member.index;
    repairSelection();
}

void Cache::endList()
{
    repairSelection();
    m_keepSelected.reset();
}

void Cache::forgetTeam()
{
    m_pokemon.clear();
    // Points and combos are left in place; forgetTraining() is what drops them.
    for (auto& [slot, training] : m_training) {
        training.moves.clear();
        training.ability.clear();
        training.abilityDesc.clear();
    }
    m_selected = 1;
    m_keepSelected.reset();
}

void Cache::keepSelection()
{
    // While a list is arriving, the selection may only be standing in for the kept member.
    m_keepSelected = m_keepSelected.value_or(m_selected);
}

void Cache::forgetTraining()
{
    m_training.clear();
}

void Cache::repairSelection()
{
    // The map is ordered, so the first entry is the lowest occupied slot.
    if (!m_pokemon.contains(m_selected))
        m_selected = m_pokemon.empty() ? 1 : m_pokemon.begin()->first;
}

Training* Cache::trainingOf(int slot)
{
    // The entry is created on first use, and the pointer holds until forgetTraining().
    return isSlot(slot) ? &m_training[slot] : nullptr;
}

bool Cache::update(int index, const std::function<void(Pokemon&)>& change)
{
    const auto found = m_pokemon.find(index);
    if (found == m_pokemon.end())
        return false;
    change(found->second);
    return true;
}

} // namespace velmo::manager
