#pragma once

#include "engine/core/color.h"

#include <QString>

namespace velmo::lookcard {

/// "#" and hexadecimal digits that make a colour.
bool isColor(const QString& field);
/// A field names a colour only when it is "#" and hexadecimal digits that make one; otherwise `fallback` applies.
Color colorOr(const QString& field, Color fallback);
/// Dark text on a light tag, white on a dark one.
Color tagTextColor(const QString& background);
/// A value wraps every 32 bytes, 14 pixels a line, with one to spare.
int valueHeight(const QString& value);

} // namespace velmo::lookcard
