/*
 * Turns one record into a Profile by field position. Counts, percentages and the level are limited
 * here, so the page that draws them does not repeat the checks.
 */
#include "game_pokemonmanager/profile.h"

namespace velmo::manager {

Profile Profile::read(const Record& record, qint64 now)
{
    // A negative count becomes 0, while gold, experience and the other fields read with plain
    // number() keep their sign.
    const auto count = [&](int field) { return std::max<qint64>(0, record.number(field)); };
    const auto percent = [&](int field) { return record.bounded(field, 0, 100); };
    // The initialisers must stay in the order in which the struct declares its members. Stamina is
    // read as optional, so a missing value stays distinct from 0.
    return {.id = record.number(2),
            .gold = record.number(4),
            .ruderevuv = record.number(5),
            .donate = record.number(6),
            .tokens = record.number(7),
            .profession = record.text(8),
            .level = std::max<qint64>(1, record.number(9)),
            .experience = record.number(10),
            .levelPercent = percent(11),
            .fishingLevel = count(12),
            .fishingPercent = percent(13),
            .onlineSeconds = count(14),
            .sessionSeconds = count(15),
            .accountCreated = count(16),
            .town = record.text(17),
            .stamina = record.optionalNumber(18),
            .premiumDays = count(19),
            .guild = record.text(20),
            .guildRank = record.text(21),
            .house = record.text(22),
            .deaths = count(23),
            .professionLevel = count(24),
            .professionPercent = percent(25),
            .secondaryProfession = record.text(26),
            .secondaryLevel = count(27),
            .receivedAt = now};
}

} // namespace velmo::manager
