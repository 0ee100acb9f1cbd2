#pragma once

#include "game_pokemonmanager/combo.h"
#include "game_pokemonmanager/hatchery.h"
#include "game_pokemonmanager/pokemon.h"
#include "game_pokemonmanager/profile.h"

namespace velmo::manager {

struct Move {
    QString name;
    qint64 level = 1;
    qint64 cost = 1;
    bool unlocked = false;
    qint64 power = 0;
    /// "TM", "SK" for Sketch, or empty.
    QString kind;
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
};

struct EvolutionOption {
    QString target;
    qint64 needLevel = 0;
    qint64 needLove = 0;
    qint64 stoneId = 0;
    int stoneClientId = 0;
    QString stoneName;
    qint64 stoneNeed = 0;
    qint64 stoneHave = 0;
    qint64 tokens = 0;
    bool canLevel = false;
    bool byItemOnly = false;
};

struct Evolution {
    int slot = 0;
    qint64 tokens = 0;
    bool busy = false;
    /// The server announced options and none has come yet.
    bool loading = false;
    std::map<int, EvolutionOption> list;
};

/// What the server last sent, and the player's choices that its records can undo.
class Cache {
public:
    /// Takes one record; false when there is nothing new to draw. `now` is the client's time.
    bool apply(const Record& record, qint64 now);

    /// The selected member, which need not exist.
    const Pokemon& member() const;
    Training& training() { return m_training[selected]; }
    /// The player's choice. False when there is no such member.
    bool select(int index);

    /// Before a full request, whose answer starts on the first member.
    void forgetTeam();
    void forgetTraining();
    void forgetHeldItems();

    std::map<int, Pokemon> pokemon;
    int selected = 1;
    /// Who stays selected while the team is sent again.
    std::optional<int> keepSelected;
    Stats evPending{};
    Profile profile;
    qint64 respect = 0;
    std::vector<HeldItem> heldItems;
    std::optional<Evolution> evo;
    /// The option whose stone button waits for its second click, or 0.
    int armedStone = 0;
    Hatchery hatchery;

private:
    bool applyTeam(const Record& record);
    bool applyTraining(const Record& record);
    bool applyHeld(const Record& record);
    bool applyEvolution(const Record& record);
    void addMember(const Pokemon& member);
    void repairSelection();
    void addHeldItem(const HeldItem& item);
    void wear(const Record& record, bool equipped);

    std::map<int, Training> m_training;
    bool m_heldListDone = true;
};

} // namespace velmo::manager
