#pragma once

#include "engine/ui/widget.h"

#include <QMargins>

#include <optional>

namespace velmo {

class Settings;

/// A position as the settings hold it, "x,y" and nothing else.
std::optional<QPoint> parsePlace(const QString& text);
QString placeText(QPoint position);

/// The point nearest to `position` that keeps `margins` from the edges of a room of that size. Where the room is
/// too small for both, the left and top margins hold.
QPoint keptWithin(QPoint position, QSize room, QMargins margins);

/// Puts a floating widget where the player last left it, as the setting `key` has it, and stores its place after
/// each drag of its handle. Until then, and when that place is off the screen, it follows `defaultPlace`, which is
/// given the size of its parent.
void keepPlace(Settings& settings, const Widget& floater, const QString& key,
               std::function<QPoint(QSize)> defaultPlace);

} // namespace velmo
