#pragma once

#include "engine/ui/palette.h"

namespace velmo {
class Widget;
}

namespace velmo::profissoes {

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

} // namespace velmo::profissoes
