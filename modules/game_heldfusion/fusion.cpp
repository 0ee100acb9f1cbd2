#include "game_heldfusion/fusion.h"

#include <algorithm>

namespace velmo::heldfusion {

std::optional<FusionList> FusionList::read(const Message& message)
{
    if (!message.text().startsWith("HF|"))
        return std::nullopt;
    const std::vector<Record> lines = message.records();
    FusionList list;
    const Record& head = lines.front();
    list.balance = head.number(2);
    // A fusion of nothing would make helds out of thin air, and a division by it would fail.
    list.needed = head.number(3, 3);
    if (list.needed < 1)
        list.needed = 3;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->tag() != "R")
            continue;
        // The next tier is named by an id like the held's own; "0" says there is none.
        list.kinds.push_back({
            .id = line->text(2),
            .itemId = line->bounded(3, 0, 1'000'000),
            .name = line->text(4),
            .count = line->number(5),
            .tier = line->number(6, 1),
            .category = line->filledText(7, "X"),
            .atTop = line->text(8).isEmpty() || line->optionalNumber(8) == 0,
            .nextItemId = line->bounded(9, 0, 1'000'000),
            .nextName = line->text(10),
            .price = line->number(11),
        });
    }
    return list;
}

qint64 FusionList::times(const HeldKind& kind) const
{
    qint64 times = kind.count / needed;
    if (kind.price > 0)
        times = std::min(times, balance / kind.price);
    return times;
}

} // namespace velmo::heldfusion
