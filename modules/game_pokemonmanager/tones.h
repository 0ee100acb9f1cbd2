#pragma once

#include "engine/ui/palette.h"

namespace velmo::manager {

/// The colours in which the pages tell states apart: the theme's, and the few that only this window uses.
namespace tone {

using palette::dim;
using palette::faintLine;
using palette::frame;
using palette::gold;
using palette::highlight;
using palette::hint;
using palette::idle;
using palette::muted;
using palette::ready;
using palette::readyLine;
using palette::text;
using palette::warning;
using palette::white;
inline constexpr Color green = palette::success;

inline constexpr Color pale = Color::rgb(0xc8d6ec);
inline constexpr Color soft = Color::rgb(0x9bb6dc);
inline constexpr Color lime = Color::rgb(0x8ff09a);
inline constexpr Color sky = Color::rgb(0x8fd3ff);
inline constexpr Color blue = Color::rgb(0x55aaff);
inline constexpr Color steel = Color::rgb(0x3a6ea5);
inline constexpr Color pink = Color::rgb(0xff9a9a);
inline constexpr Color red = Color::rgb(0xff6b78);
inline constexpr Color goldBorder = Color::rgb(0x6b5a1a);

} // namespace tone

Color lerpColor(Color from, Color to, double t);
/// From blue to gold as a bar fills.
Color progressColor(double ratio);
Color getFriendshipColor(qint64 friendship);
/// Green for a raised stat, red for a lowered one.
Color multiplierColor(double multiplier, Color neutral);

} // namespace velmo::manager
