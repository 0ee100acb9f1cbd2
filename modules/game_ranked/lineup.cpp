/*
 * Holds the player's team and an ordered pick of slots, passing each change through one cleaning
 * step that keeps the pick valid.
 */
#include "game_ranked/lineup.h"

#include "game_ranked/season.h"

namespace velmo::ranked {

QString Lineup::pickText() const
{
    QStringList numbers;
    for (const int slot : m_pick)
        numbers << QString::number(slot);
    return numbers.join(u',');
}

void Lineup::readTeam(const Message& message)
{
    m_team.clear();
    for (const Record& row : rowsOf(message, "K"))
        m_team.push_back(
            {row.integer(2), row.text(3, "?"), row.number(4), row.flag(5), quint16(row.bounded(6, 0, 0xffff))});
    cleanPick();
}

void Lineup::setTeamSize(int size)
{
    m_teamSize = std::max(size, 0);
    cleanPick();
}

void Lineup::toggle(int slot)
{
    if (!m_pick.removeOne(slot))
        m_pick << slot;
    cleanPick();
}

void Lineup::cleanPick()
{
    m_pick.removeIf([this](int slot) {
        return std::ranges::none_of(m_team, [=](const Fighter& one) { return one.slot == slot && one.alive; });
    });
    // Cutting from the end keeps the earliest picks: with a team size of 3 and 4,1,6 picked,
    // toggling slot 2 leaves 4,1,6.
    m_pick.resize(std::min(picked(), m_teamSize));
}

} // namespace velmo::ranked
