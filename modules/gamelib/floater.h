#pragma once

#include "engine/ui/widget.h"
#include "gamelib/game_screen.h"

#include <QJsonObject>
#include <QMargins>

#include <optional>

namespace velmo {

class Settings;

/// A position as the settings hold it, "x,y" and nothing else.
std::optional<QPoint> parsePlace(const QString& text);
QString placeText(QPoint position);
/// A place kept in a settings node as the numbers "x" and "y"; nothing unless both are there.
std::optional<QPoint> readPlace(const QJsonObject& node);
/// Nothing takes "x" and "y" out.
void writePlace(QJsonObject& node, std::optional<QPoint> place);

/// The point nearest to `position` that keeps `margins` from the edges of a room of that size. Where the room is
/// too small for both, the left and top margins hold.
QPoint keptWithin(QPoint position, QSize room, QMargins margins);

/// Puts a floating widget where the player last left it, as the setting `key` has it, and stores its place after
/// each drag of its handle. Until then, and when that place is off the screen, it follows `defaultPlace`, which is
/// given the size of its parent.
void keepPlace(Settings& settings, const Widget& floater, const QString& key,
               std::function<QPoint(QSize)> defaultPlace);

/// Where a panel floating over the map stands whose own place, meant for a wide screen, would reach into the
/// right column: against the column, and as much higher as it takes to stand above the chat instead of beside it,
/// the same for every such panel, so that they keep their order and spacing. A place that is clear is kept.
QPoint clearOfRightColumn(const GameScreen& screen, QPoint place, QSize size);

/// `keepPlace` for a panel whose default place is kept clear of the right column, also when the chat's splitter
/// is dragged.
void keepClearOfRightColumn(Settings& settings, const GameScreen& screen, const Widget& floater, const QString& key,
                            std::function<QPoint(QSize)> widePlace);

/// Puts an overlay of the game screen among the root panel's layers over every panel that is no window (the hotbar
/// and the other floaters that the player drags over the map) and under the windows that lie over them.
void standOverFloaters(const Widget& overlay, const GameScreen& screen);

} // namespace velmo
