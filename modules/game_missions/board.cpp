/*
 * Reads a mission board message into a BoardUpdate. Each line's tag picks the handler that stores
 * it: "MS" fills the header values, "M" one mission and "SH" one shop entry. Fields are taken by
 * position, so the numbers here must match the server's order. The result exists only if a header
 * came.
 */
#include "game_missions/board.h"

#include "engine/core/text.h"

namespace velmo::missions {

std::optional<BoardUpdate> BoardUpdate::read(const Message& message)
{
    BoardUpdate update;
    bool headed = false;
    readLines(message, {{"MS",
                         [&](const Record& record) {
                             // The last header counts, while the missions and the shop gather from every line.
                             headed = true;
                             update.open = record.text(2) == "1";
                             update.seconds = record.number(3);
                             update.points = record.number(4);
                             update.rerolls = record.number(5);
                             update.bonus = record.number(6);
                             update.bonusText = record.text(7);
                             update.done = record.number(8);
                             update.total = record.number(9);
                         }},
                        {"M",
                         [&](const Record& record) {
                             // A mission without a readable slot is skipped, since the slot is its
                             // key and a default would overwrite another mission.
                             const std::optional<qint64> slot = record.optionalNumber(2);
                             if (!slot)
                                 return;
                             // A later line for the same slot replaces the whole mission, not just
                             // the fields it carries. A missing goal becomes 1 rather than 0.
                             update.missions[*slot] = {.diff = record.text(3),
                                                       .kind = record.text(4),
                                                       .text = record.text(5),
                                                       .goal = record.number(6, 1),
                                                       .progress = record.number(7),
                                                       .claimed = record.text(8) == "1",
                                                       .icon = record.integer(9),
                                                       .reward = record.text(10),
                                                       .owned = record.number(11)};
                         }},
                        {"SH", [&](const Record& record) {
                             // Shop entries are appended in the order of their lines, and the
                             // server's own index is kept beside each.
                             update.shop.push_back({.index = record.number(2),
                                                    .clientId = record.integer(3),
                                                    .name = record.text(4, "?"),
                                                    .count = record.number(5, 1),
                                                    .price = record.number(6)});
                         }}});
    // Missions or shop entries alone are discarded, while a header alone gives a valid update with
    // both lists empty.
    if (!headed)
        return std::nullopt;
    return update;
}

} // namespace velmo::missions
