/*
 * Turns the server's lines into a list of dungeons, finds one by key and judges whether it can be
 * entered with a given number of tokens.
 */
#include "game_dungeon/dungeons.h"

#include "engine/core/format.h"

namespace velmo::dungeon {

Dungeon Dungeon::read(const Record& record)
{
    // Values start at position 2, and a missing room count falls back to 3, as in the struct's
    // default.
    return {.key = record.text(2),
            .name = record.text(3),
            .poke = record.text(4),
            .price = record.number(5),
            .free = record.number(6),
            .rooms = record.number(7, 3),
            .active = record.flag(8)};
}

std::optional<DungeonList> DungeonList::read(const Message& message)
{
    std::optional<DungeonList> list;
    readLines(message, {{"D", [&list](const Record& line) { list = DungeonList{.tokens = line.number(2)}; }},
                        {"R", [&list](const Record& line) {
                             if (list)
                                 list->dungeons.push_back(Dungeon::read(line));
                         }}});
    return list;
}

// The pointer leads into the vector, so it must not be kept once the list is changed or replaced.
const Dungeon* DungeonList::find(const QString& key) const
{
    for (const Dungeon& dungeon : dungeons)
        if (dungeon.key == key)
            return &dungeon;
    return nullptr;
}

EntryCheck EntryCheck::of(const Dungeon& dungeon, qint64 tokens)
{
    // The first obstacle wins: inactive, then too few tokens, then no free room. With a price of
    // 100 and 70 tokens the reason is "Faltam 30 tokens", even if the rooms are full; exactly 100
    // tokens is enough.
    if (!dungeon.active)
        return {};
    if (tokens < dungeon.price)
        return {.reason = format("Faltam %d tokens", dungeon.price - tokens)};
    if (dungeon.free <= 0)
        return {.reason = "Todas as salas ocupadas"};
    return {.allowed = true};
}

} // namespace velmo::dungeon
