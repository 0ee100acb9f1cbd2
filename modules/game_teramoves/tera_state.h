#pragma once

#include "engine/core/record.h"

#include <vector>

namespace velmo::teramoves {

struct TeamMember {
    qint64 slot = 0;
    QString name;
    qint64 level = 1;
    /// "none" when it has no tera type.
    QString tera;
    qint64 free = 0;
    QStringList learned;
    bool inUse = false;
    int look = 0;

    bool hasTera() const { return tera != u"none"; }
};

struct TeraMove {
    QString type;
    QString name;
    qint64 level = 1;
    qint64 cost = 0;
};

/// The currency that pays for the moves and the most that one Pokémon may learn.
struct Costs {
    QString name = "CD";
    qint64 count = 0;
    qint64 max = 2;
};

/// Why a catalogue row may or may not be learnt now.
enum class Offer { Learned, Learnable, Unavailable };

/// What the server last said of the team and the moves it sells; the costs outlast a message without them.
struct TeraState {
    std::vector<TeamMember> team;
    std::vector<TeraMove> catalogue;
    Costs costs;

    /// Team and catalogue come anew from the records of a DATA message.
    void read(const Message& message);
    void forgetTeam();

    /// The member of that slot, else the first; null without members.
    const TeamMember* shown(qint64 slot) const;
    /// The last member of that name in any case.
    const TeamMember* named(const QString& name) const;
    /// The member's type only, by level and then by name.
    std::vector<TeraMove> offered(const TeamMember& member) const;
    Offer offer(const TeamMember& member, const TeraMove& move) const;
};

/// "-" for none; a key that no type has stays as it came.
QString teraTypeName(const QString& key);

} // namespace velmo::teramoves
