#pragma once

#include "game_pokemonmanager/combo.h"
#include "game_pokemonmanager/pokemon.h"
#include "game_pokemonmanager/profile.h"

namespace velmo::manager {

struct Move {
    enum Teaching { ByLevel, ByTm, BySketch };

    QString name;
    qint64 level = 1;
    qint64 cost = 1;
    bool unlocked = false;
    qint64 power = 0;
    Teaching teaching = ByLevel;

    /// From a MOVE record; empty without a name or a positive index.
    static std::optional<std::pair<int, Move>> read(const Record& record);
    /// Taught by a machine or copied: it is neither learnt nor forgotten with points.
    bool isTaught() const { return teaching != ByLevel; }
};

/// What the server tells of a member apart from its POKEMON record.
struct Training {
    std::map<int, Move> moves;
    qint64 totalPoints = 0;
    qint64 spentPoints = 0;
    Combo combo;
    QString ability;
    QString abilityDesc;

    qint64 freePoints() const { return std::max<qint64>(0, totalPoints - spentPoints); }
    qint64 learnedCount() const;
    /// From the two fields that start at `first`.
    void readPoints(const Record& record, int first);
    /// Every move of that name, in any case.
    void markLearned(const QString& name, bool learned);
};

/// The team as the server last sent it, the selection, and what all the pages show of the player. Only the team's
/// records and the player's choices change it.
class Cache {
public:
    const std::map<int, Pokemon>& team() const { return m_pokemon; }
    int selected() const { return m_selected; }
    /// The selected member, which need not exist.
    const Pokemon& member() const;
    const Training& training() const;
    const Profile& profile() const { return m_profile; }
    qint64 respect() const { return m_respect; }

    /// A CLEAR: the team list begins.
    void beginList();
    /// A POKEMON: one member, whose MOVE records follow.
    void add(const Pokemon& member);
    /// An END: the list is complete.
    void endList();
    /// Before a full request, whose answer starts on the first member.
    void forgetTeam();
    /// Before a soft refresh, whose answer keeps the selection.
    void keepSelection();
    void forgetTraining();
    /// The player's choice. False when there is no such member.
    bool select(int index);

    void setProfile(const Profile& profile) { m_profile = profile; }
    void setRespect(qint64 respect) { m_respect = std::max<qint64>(0, respect); }

    /// Of a slot from 1 to the team's size, whether or not it holds a member; null for any other.
    Training* trainingOf(int slot);
    /// The combo that the player is editing: the selected member's.
    Combo& draft() { return m_training[m_selected].combo; }
    /// Changes a member in place; false when there is no such member.
    bool update(int index, const std::function<void(Pokemon&)>& change);

private:
    void repairSelection();

    std::map<int, Pokemon> m_pokemon;
    int m_selected = 1;
    /// Who stays selected while the team is sent again.
    std::optional<int> m_keepSelected;
    std::map<int, Training> m_training;
    Profile m_profile;
    qint64 m_respect = 0;
};

} // namespace velmo::manager
