#pragma once

#include "engine/world/outfit.h"

#include <QHash>
#include <QString>

#include <span>

namespace velmo::sandbox {

/// The sandbox's one account.
inline constexpr const char* AccountName = "demo";
inline constexpr const char* AccountPassword = "demo";
inline constexpr const char* WorldName = "Sandbox";

struct Character {
    QString name;
    int level = 1;
    /// The name of its creature thing, which gives `outfit` its type.
    QString look;
    Outfit outfit;
    int profession = 0;
    QString clan;
    bool gameMaster = false;
    /// It is sent to the login queue first.
    bool queued = false;
};

/// The first is the one that scenarios play.
std::span<const Character> characters();
/// Takes the characters' levels, clans and professions from the account's sheet, by the first word of the name in
/// lower case: "auroraLevel".
void readSheet(const QHash<QString, QString>& facts);
/// Null when there is none; letter case does not count.
const Character* findCharacter(const QString& name);

} // namespace velmo::sandbox
