/*
 * Holds the player's record as plain values, with defaults that stand in until Profile::read
 * returns a filled one.
 */
#pragma once

#include "engine/core/record.h"

namespace velmo::manager {

/// The player's own record.
struct Profile {
    qint64 id = 0;
    qint64 gold = 0;
    qint64 ruderevuv = 0;
    qint64 donate = 0;
    qint64 tokens = 0;
    QString profession;
    qint64 level = 1;
    qint64 experience = 0;
    int levelPercent = 0;
    qint64 fishingLevel = 0;
    int fishingPercent = 0;
    // Seconds as of receivedAt; the profile page adds the time that has passed since.
    qint64 onlineSeconds = 0;
    qint64 sessionSeconds = 0;
    qint64 accountCreated = 0;
    QString town;
    /// In minutes.
    std::optional<qint64> stamina;
    qint64 premiumDays = 0;
    QString guild;
    QString guildRank;
    QString house;
    qint64 deaths = 0;
    qint64 professionLevel = 0;
    int professionPercent = 0;
    QString secondaryProfession;
    qint64 secondaryLevel = 0;
    // Empty until a record is read, and then no elapsed time is added.
    std::optional<qint64> receivedAt;

    static Profile read(const Record& record, qint64 now);

    // The word "nenhuma", in any letter case, counts as having no profession.
    bool hasProfession() const { return !profession.isEmpty() && profession.toLower() != u"nenhuma"; }
};

} // namespace velmo::manager
