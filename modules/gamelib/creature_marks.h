#pragma once

#include <QString>

namespace velmo {

class Creature;
class Map;
class Scope;

enum NpcIcon {
    NpcIconNone,
    NpcIconChat,
    NpcIconTrade,
    NpcIconQuest,
    NpcIconTradeQuest,
    NpcIconTraveler,
    NpcIconHireling = 7
};

struct ShieldImage {
    QString path;
    bool blinks = false;
};

/// Each path is empty for a value that has no picture.
QString getSkullImagePath(int skull);
ShieldImage getShieldImagePathAndBlink(int shield);
QString getEmblemImagePath(int emblem);
QString getTypeImagePath(int type);
QString getIconImagePath(int icon);
/// A strip of icons, side by side.
QString getIconsImagePath(int category);

int getNextSkullId(int skull);

/// It is neither hidden nor without a look.
bool canBeSeen(const Creature& creature);

/// Gives creatures the pictures of their marks, for as long as the scope lasts.
void decorateCreatures(Scope& scope, Map& map);

} // namespace velmo
