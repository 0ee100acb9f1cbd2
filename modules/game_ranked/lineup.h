#pragma once

#include "engine/core/record.h"

namespace velmo::ranked {

struct Fighter {
    int slot;
    QString name;
    qint64 level;
    bool alive;
    quint16 look;
};

/// The player's team, and those of it that are picked to fight. Only standing Pokémon are ever picked.
class Lineup {
public:
    const std::vector<Fighter>& team() const { return m_team; }
    int teamSize() const { return m_teamSize; }
    int picked() const { return int(m_pick.size()); }
    bool isComplete() const { return picked() == m_teamSize; }
    /// From 1, in the order of picking; 0 for a slot that is not picked.
    int placeOf(int slot) const { return int(m_pick.indexOf(slot)) + 1; }
    /// "4,1,6"
    QString pickText() const;

    void readTeam(const Message& message);
    void setTeamSize(int size);
    void toggle(int slot);

private:
    void cleanPick();

    std::vector<Fighter> m_team;
    QList<int> m_pick;
    int m_teamSize = 3;
};

} // namespace velmo::ranked
