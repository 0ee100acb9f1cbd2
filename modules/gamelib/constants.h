#pragma once

#include "engine/ui/palette.h"

#include <array>

/// The game's numbers, as the server uses them. Directions, inventory slots, message modes and protocol
/// features stand beside the code in engine/world that reads them.
namespace velmo {

/// The server also sends 11 to 28 and 30 in this field; they carry a Pokémon type.
enum Skull { SkullNone, SkullYellow, SkullGreen, SkullWhite, SkullRed, SkullBlack, SkullOrange };

enum Shield {
    ShieldNone,
    ShieldWhiteYellow,
    ShieldWhiteBlue,
    ShieldBlue,
    ShieldYellow,
    ShieldBlueSharedExp,
    ShieldYellowSharedExp,
    ShieldBlueNoSharedExpBlink,
    ShieldYellowNoSharedExpBlink,
    ShieldBlueNoSharedExp,
    ShieldYellowNoSharedExp,
    ShieldGray,
};

enum Emblem { EmblemNone, EmblemGreen, EmblemRed, EmblemBlue, EmblemMember, EmblemOther };

inline constexpr int VipIconFirst = 0;
inline constexpr int VipIconLast = 10;

/// By `Direction`.
inline constexpr std::array DirectionString{"North",      "East",       "South",      "West",
                                            "North East", "South East", "South West", "North West"};

enum class Skill {
    Fist,
    Club,
    Sword,
    Axe,
    Distance,
    Shielding,
    Fishing,
    CriticalChance,
    CriticalDamage,
    LifeLeechChance,
    LifeLeechAmount,
    ManaLeechChance,
    ManaLeechAmount,
    Fatal,
    Dodge,
    Momentum,
    Transcendence,
};

enum PvpMode { PVPWhiteDove, PVPWhiteHand, PVPYellowHand, PVPRedFist };

inline constexpr int WEAPON_THROW = 8;

enum class DeathType { Regular, Blessed };

namespace Blessings {
inline constexpr quint32 Adventurer = 1;
}

namespace ExtendedIds {
inline constexpr int Locale = 200;
}

namespace TextColors {
inline constexpr Color red = Color::rgb(0xf55e5e);
inline constexpr Color orange = Color::rgb(0xff9a3c);
inline constexpr Color blue = Color::rgb(0x9f9dfd);
inline constexpr Color green = Color::rgb(0x5fe65f);
inline constexpr Color white = palette::white;
inline constexpr Color lightblue = Color::rgb(0x6fe3f7);
inline constexpr Color yellow = Color::rgb(0xffe14d);
inline constexpr Color purple = Color::rgb(0xc46be0);
inline constexpr Color grey = Color::rgb(0xa0aab8);
} // namespace TextColors

} // namespace velmo
