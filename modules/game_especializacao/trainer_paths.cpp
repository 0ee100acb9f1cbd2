#include "game_especializacao/trainer_paths.h"

#include <algorithm>

namespace velmo::especializacao {

Content Content::read(const Message& message)
{
    const Record head = message.head();
    Content content{.current = head.number(2),
                    .rank = head.number(3),
                    .minLevel = head.number(4),
                    .level = head.number(5),
                    .changeCost = head.number(6),
                    .maxRank = head.number(7, 6),
                    .bank = head.number(8),
                    .remote = head.text(9) == "1"};
    readLines(message, {{"S",
                         [&](const Record& record) {
                             content.specs.push_back({.id = record.number(2),
                                                      .name = record.text(3, "?"),
                                                      .types = record.text(4),
                                                      .desc = record.text(6)});
                         }},
                        {"B",
                         [&](const Record& record) {
                             qint64 number = record.optionalNumber(2).value_or(0);
                             if (!record.optionalNumber(2)) {
                                 // A row without its number takes the first place still free.
                                 number = 1;
                                 while (content.ranks.contains(number))
                                     ++number;
                             }
                             content.ranks[number] = {.name = record.text(3),
                                                      .atk = record.number(4),
                                                      .def = record.number(5),
                                                      .gold = record.number(6)};
                         }},
                        {"R", [&](const Record& record) {
                             content.reqs.push_back({.clientId = record.integer(3),
                                                     .name = record.text(4, "?"),
                                                     .need = record.number(5),
                                                     .have = record.number(6)});
                         }}});
    return content;
}

const Spec* Content::find(qint64 id) const
{
    const auto found = std::ranges::find(specs, id, &Spec::id);
    return found == specs.end() ? nullptr : &*found;
}

Rank Content::rankAt(qint64 number) const
{
    const auto found = ranks.find(number);
    return found == ranks.end() ? Rank{} : found->second;
}

std::vector<std::pair<qint64, Rank>> Content::table() const
{
    std::vector<std::pair<qint64, Rank>> rows;
    for (qint64 number = 1; ranks.contains(number); ++number)
        rows.emplace_back(number, ranks.at(number));
    return rows;
}

} // namespace velmo::especializacao
