/*
 * Maps a server record onto a Playtime by field position and words the time left until the next
 * prize.
 */
#include "game_velmohoras/playtime.h"

namespace velmo::velmohoras {

Playtime Playtime::read(const Record& record)
{
    // Each position is part of the message format; the two flags are true only for the text "1".
    return {.min = record.number(2),
            .points = record.number(3),
            .today = record.number(4),
            .max = record.number(5),
            .total = record.number(6),
            .streak = record.number(7),
            .afk = record.text(8) == "1",
            .cap = record.text(9) == "1",
            .marcoH = record.number(10),
            .marcoNome = record.text(11),
            .perHour = record.number(12),
            .prizes = record.list(13, u';')};
}

QString Playtime::nextPrize() const
{
    // With min at 48 this says 12 min; a reached cap wins whatever min is.
    return cap ? QString("Limite de hoje atingido") : format("Proximo premio em %d min", 60 - min);
}

} // namespace velmo::velmohoras
