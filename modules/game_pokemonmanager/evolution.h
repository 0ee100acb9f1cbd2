#pragma once

#include "engine/core/record.h"

#include <map>

namespace velmo::manager {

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

/// The options of one member, as an EVO_START and its EVO rows gave them.
struct Evolution {
    int slot = 0;
    qint64 tokens = 0;
    bool busy = false;
    /// The server announced options and none has come yet.
    bool loading = false;
    std::map<int, EvolutionOption> list;

    static Evolution start(const Record& record);
    /// An EVO row; false when it is about another member.
    bool add(const Record& record);
};

} // namespace velmo::manager
