#pragma once

#include "engine/core/color.h"

/// The colours that carry a meaning. Layouts reach them, with the rest of the theme, through `Theme`.
namespace velmo::palette {

inline constexpr Color gold = Color::rgb(0xf2c400);
inline constexpr Color success = Color::rgb(0x5fd35f);
inline constexpr Color failure = Color::rgb(0xe04848);
inline constexpr Color white = Color::rgb(0xffffff);
inline constexpr Color text = Color::rgb(0xdce8f5);
inline constexpr Color quiet = Color::rgb(0x8fa7c4);
inline constexpr Color hint = Color::rgb(0x6f86a8);
inline constexpr Color line = Color::rgb(0x2b4a75);

} // namespace velmo::palette
