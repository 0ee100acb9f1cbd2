#pragma once

#include "engine/core/color.h"

namespace velmo {
class Widget;
}

namespace velmo::professions {

inline constexpr Color COLOR_OK = Color::rgb(0x72e6a0);
inline constexpr Color COLOR_FAIL = Color::rgb(0xff9a7a);
inline constexpr Color COLOR_NEUTRAL = Color::rgb(0x7f94b1);
inline constexpr Color Gold = Color::rgb(0xffd24a);
inline constexpr Color Dim = Color::rgb(0x5f7596);
inline constexpr Color NeutralAccent = Color::rgb(0x3a5170);
inline constexpr Color NeutralFrame = Color::rgb(0x1c3350);

/// The path of one of the module's pictures; empty for no file.
QString imagePath(const QString& file);

/// These give a picture's file, or nothing.
QString categoryIcon(const QString& category);
QString outputImage(int itemId);
QString materialImage(int itemId);

Color rarityColor(const QString& recipeId);

/// Draws a `ProfessionItem`: the picture where there is one, and otherwise the item itself.
void showProduct(const Widget& view, int itemId);
void showMaterial(const Widget& view, int itemId);

} // namespace velmo::professions
