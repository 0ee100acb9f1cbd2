#pragma once

#include "engine/core/record.h"

#include <optional>
#include <vector>

namespace velmo::dungeon {

struct Dungeon {
    QString key;
    QString name;
    QString poke;
    qint64 price = 0;
    qint64 free = 0;
    qint64 rooms = 3;
    bool active = false;

    static Dungeon read(const Record& record);
};

/// What the terminal lists: the player's tokens and the dungeons.
struct DungeonList {
    qint64 tokens = 0;
    std::vector<Dungeon> dungeons;

    /// Only a message that holds a "D" line is a list; each "D" starts it again, and rows before any are skipped.
    static std::optional<DungeonList> read(const Message& message);
    const Dungeon* find(const QString& key) const;
};

/// Why a dungeon cannot be entered now; empty when it can.
struct EntryCheck {
    bool allowed = false;
    QString reason;

    static EntryCheck of(const Dungeon& dungeon, qint64 tokens);
};

} // namespace velmo::dungeon
