#pragma once

#include "engine/core/color.h"

namespace velmo::manager {

/// The colours in which the pages tell states apart.
namespace tone {

inline constexpr Color white = Color::rgb(0xffffff);
inline constexpr Color text = Color::rgb(0xdce8f5);
inline constexpr Color pale = Color::rgb(0xc8d6ec);
inline constexpr Color soft = Color::rgb(0x9bb6dc);
inline constexpr Color quiet = Color::rgb(0x7f94b1);
inline constexpr Color hint = Color::rgb(0x6f86a8);
inline constexpr Color dim = Color::rgb(0x5f7596);
inline constexpr Color idle = Color::rgb(0x3a5170);

inline constexpr Color gold = Color::rgb(0xf2c400);
inline constexpr Color amber = Color::rgb(0xffd24a);
inline constexpr Color mint = Color::rgb(0x72e6a0);
inline constexpr Color lime = Color::rgb(0x8ff09a);
inline constexpr Color green = Color::rgb(0x5fd35f);
inline constexpr Color sky = Color::rgb(0x8fd3ff);
inline constexpr Color blue = Color::rgb(0x55aaff);
inline constexpr Color steel = Color::rgb(0x3a6ea5);
inline constexpr Color warning = Color::rgb(0xff9a7a);
inline constexpr Color pink = Color::rgb(0xff9a9a);
inline constexpr Color red = Color::rgb(0xff6b78);

inline constexpr Color faintBorder = Color::rgb(0x1c3350);
inline constexpr Color border = Color::rgb(0x294765);
inline constexpr Color goldBorder = Color::rgb(0x6b5a1a);
inline constexpr Color mintBorder = Color::rgb(0x2c5a4a);

} // namespace tone

Color lerpColor(Color from, Color to, double t);
/// From blue to gold as a bar fills.
Color progressColor(double ratio);
Color getFriendshipColor(qint64 friendship);
/// Green for a raised stat, red for a lowered one.
Color multiplierColor(double multiplier, Color neutral);

} // namespace velmo::manager
