/*
 * Reads the server's report on the rod and its bait, and words it for the windows. Each read
 * starts from a fresh Gear, so a rod or bait that the message leaves out is gone from the result.
 */
#include "game_varas/gear.h"

namespace velmo::varas {

QString Bait::bonusLine() const
{
    QStringList parts;
    if (rarity > 0)
        parts << format("Raridade +%d", rarity);
    if (tera > 0)
        parts << format("Tera +%d", tera);
    // Tenths of a percent, cut to whole ones: both 20 and 25 show as 2%.
    if (shiny > 0)
        parts << format("Shiny %d%%", shiny / 10);
    if (mega > 0)
        parts << format("Mega +%d%%", mega);
    return parts.isEmpty() ? "Sem bonus" : parts.join("   ");
}

Gear Gear::read(const Message& message)
{
    const Record head = message.head();
    Gear gear{.requireBait = head.flag(2), .maxBait = head.number(3)};
    // Without a "MAIN" line rodName stays unset, which is what tells "no rod" from a rod whose
    // name is empty.
    readLines(message, {{"MAIN", [&](const Record& line) {
                             gear.rodName = line.text(2);
                             gear.bait.reset();
                             // An empty third field means a rod without bait; the rod's name is
                             // kept all the same.
                             if (!line.text(3).isEmpty()) {
                                 gear.bait = Bait{.clientId = line.integer(3),
                                                  .name = line.text(4, "?"),
                                                  .count = line.number(5),
                                                  .rarity = line.number(6),
                                                  .tera = line.number(7),
                                                  .desc = line.text(8),
                                                  .shiny = line.number(9),
                                                  .mega = line.number(10)};
                             }
                         }}});
    return gear;
}

QString Gear::baitlessDescription() const
{
    // The missing rod comes first, since bait is of no use without one.
    if (!rodName)
        return "Arraste uma vara da mochila para o slot da vara.";
    if (requireBait)
        return "Voce precisa de isca para pescar. Arraste uma isca da mochila.";
    return format("Arraste uma isca da mochila (maximo %d). Cada pesca consome 1.", maxBait);
}

} // namespace velmo::varas
