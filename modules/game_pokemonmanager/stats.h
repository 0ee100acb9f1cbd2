#pragma once

#include "engine/core/color.h"
#include "game_pokemonmanager/pokemon.h"

namespace velmo::manager {

inline constexpr qint64 MaxIV = 31;
inline constexpr qint64 MaxIVTotal = MaxIV * StatCount;
inline constexpr qint64 MaxEV = 252;
inline constexpr qint64 MaxEVTotal = 512;
inline constexpr qint64 MaxVitamins = 10;

inline constexpr const char* summaryStatNames[] = {"HP", "ATK", "DEF", "SP.ATK", "SP.DEF", "SPD"};
inline constexpr Color summaryStatColors[] = {Color::rgb(0x72e6a0), Color::rgb(0xff8b62), Color::rgb(0xffd34d),
                                              Color::rgb(0x55aaff), Color::rgb(0xc77dff), Color::rgb(0xff72b6)};

/// "+ATK -SP.ATK", or "NEUTRA".
QString pmNatureDesc(const QString& nature);
/// The type key for a tera number or name; empty when it is neither.
QString pmTeraName(const QString& tera);
/// The short label of the stat that a type key raises.
QString teraStatLabel(const QString& type);
/// Nature times tera. Stats count from 0.
double statMultiplier(const Pokemon& member, int stat);
qint64 roundHalfUp(double value);

struct IVRating {
    const char* grade;
    Color color;
};
IVRating getIVRating(double percent);

/// These follow the server's order of operations, on which the rounding depends.
qint64 pmStatIVContribution(qint64 base, qint64 iv);
qint64 pmStatEVContribution(qint64 base, qint64 ev);
qint64 pmStatVitaminContribution(qint64 base, qint64 count);

/// Where the points of one stat come from, with a pending change of its EVs.
struct Composition {
    qint64 base = 0;
    qint64 iv = 0;
    qint64 evCur = 0;
    qint64 evEff = 0;
    qint64 vit = 0;
    qint64 bonus = 0;
    double nature = 1;
    qint64 preview = 0;
    qint64 effectiveEV = 0;

    static Composition of(const Pokemon& member, int stat, qint64 pending);
    qint64 barTotal() const { return base + iv + std::max(evCur, evEff) + vit; }
};

/// Why the member cannot have its EVs changed by these amounts; empty when it can.
QString evRefusal(const Pokemon& member, const Stats& changes);
/// The nearest change that keeps a stat's EVs within their range.
qint64 allowedEVChange(const Pokemon& member, int stat, qint64 change);

} // namespace velmo::manager
