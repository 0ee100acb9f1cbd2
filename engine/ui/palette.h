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
/// What the player can act on or follow.
inline constexpr Color accent = Color::rgb(0x45a8ff);

/// Done, ready, enough: a state reached.
inline constexpr Color ready = Color::rgb(0x72e6a0);
/// Short of something, or held back; milder than `failure`.
inline constexpr Color warning = Color::rgb(0xff9a7a);
/// A bad reading that needs the player's eye, such as a slow connection or nothing left.
inline constexpr Color alarm = Color::rgb(0xff6b6b);
/// What is chosen or within reach; softer than `gold`.
inline constexpr Color highlight = Color::rgb(0xffd24a);
/// Text below `quiet`, and above `dim`.
inline constexpr Color muted = Color::rgb(0x7f94b1);
/// What does not apply now.
inline constexpr Color dim = Color::rgb(0x5f7596);
/// The accent of a card that is idle or empty.
inline constexpr Color idle = Color::rgb(0x3a5170);

/// Borders: of a card that can act, of one that is done, and the faintest.
inline constexpr Color frame = Color::rgb(0x294765);
inline constexpr Color readyLine = Color::rgb(0x2c5a4a);
inline constexpr Color faintLine = Color::rgb(0x1c3350);

} // namespace velmo::palette
