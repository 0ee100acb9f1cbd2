#pragma once

#include <QString>

namespace velmo {

enum class VocationsServer {
    None,
    Sorcerer,
    Druid,
    Paladin,
    Knight,
    MasterSorcerer,
    ElderDruid,
    RoyalPaladin,
    EliteKnight,
    Monk,
    ExaltedMonk
};

/// A promoted vocation is its plain one plus 10.
enum class VocationsClient {
    None,
    Knight,
    Paladin,
    Sorcerer,
    Druid,
    Monk,
    EliteKnight = 11,
    RoyalPaladin,
    MasterSorcerer,
    ElderDruid,
    ExaltedMonk
};

/// The plain vocation of a client id; 0 for an unknown one.
int translateWheelVocation(int id);
QString getVocationSt(int id);
/// The promoted client id that a name speaks of, or 0.
int getVocationId(const QString& name);
QString getVocationNameByClientId(int id);

bool isKnight(int id);
bool isPaladin(int id);
bool isSorcerer(int id);
bool isDruid(int id);
bool isMonk(int id);

/// The character that a module has loaded; `GameLib::keptForRun` holds the one record.
struct LoadedPlayer {
    qint64 playerId = 0;
    QString playerName;
    int playerVocation = 0;

    bool isLoaded() const { return playerId > 0; }
};

} // namespace velmo
