#pragma once

#include "engine/core/record.h"

#include <map>
#include <vector>

namespace velmo::especializacao {

struct Spec {
    qint64 id = 0;
    QString name;
    QString types;
    QString desc;
};

struct Rank {
    QString name;
    qint64 atk = 0;
    qint64 def = 0;
    /// What reaching it costs in the bank; 0 is free.
    qint64 gold = 0;
};

struct Requirement {
    int clientId = 0;
    QString name;
    qint64 need = 0;
    qint64 have = 0;

    bool met() const { return have >= need; }
};

/// The whole of what the server sends about the specialisations; each message replaces it.
struct Content {
    qint64 current = 0;
    qint64 rank = 0;
    qint64 minLevel = 0;
    qint64 level = 0;
    qint64 changeCost = 0;
    qint64 maxRank = 6;
    qint64 bank = 0;
    bool remote = false;
    std::vector<Spec> specs;
    /// By rank number, as the server numbered them.
    std::map<qint64, Rank> ranks;
    /// What the next rank asks for.
    std::vector<Requirement> reqs;

    static Content read(const Message& message);

    const Spec* find(qint64 id) const;
    /// The player's own, when the list holds it.
    const Spec* own() const { return current > 0 ? find(current) : nullptr; }
    /// A player without one owns none, not even a specialisation whose id the server left out.
    bool isOwn(const Spec& spec) const { return current > 0 && spec.id == current; }
    /// An empty row for a rank that was not sent.
    Rank rankAt(qint64 number) const;
    /// Ranks 1, 2, 3... up to the first that was not sent.
    std::vector<std::pair<qint64, Rank>> table() const;
};

} // namespace velmo::especializacao
