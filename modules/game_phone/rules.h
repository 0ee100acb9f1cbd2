#pragma once

#include "engine/core/color.h"

#include <QDateTime>
#include <QString>

namespace velmo::phone {

/// The average width of one character of the message font, and the height of one of its lines.
inline constexpr double CharWidth = 6.2;
inline constexpr int LineHeight = 14;

/// The first letter A-Z of a name, in upper case; "?" when it has none.
QString initialOf(const QString& name);
/// Each phone ID has one of eight colours, a negative one too.
Color avatarColor(qint64 id);
/// "hh:mm" for a time of today's day and month, whatever its year; "dd/mm" otherwise; empty for no time.
QString timeText(qint64 unixSeconds, const QDateTime& now);
/// One of five colours, picked by the name's bytes.
Color authorColor(const QString& name);

/// How many lines a text takes at `width` pixels, and its longest line in characters, without measuring it.
struct Wrap {
    int lines = 1;
    int longest = 0;
};
Wrap wrapLines(const QString& text, double width);

/// The size of a message bubble in a list `listWidth` wide.
struct Bubble {
    QString body;
    int inset = 8;
    int width = 70;
    int textHeight = LineHeight;
};
Bubble bubbleFor(const QString& text, const QString& author, bool mine, bool location, const QString& place,
                 int listWidth);

/// Typed text with its field separators and line ends taken out.
QString withoutBreaks(QString text);
/// A message as it goes out: no field separators or line ends, at most 200 bytes; empty when only blanks are left.
QString outgoingMessage(const QString& typed);
/// A group's name as it goes out, cut to 24 bytes; empty when it is shorter than 2.
QString outgoingGroupName(const QString& typed);

/// A market search as it goes out: no field separators or line ends, at most 30 bytes.
QString outgoingSearch(const QString& typed);
/// What a tab of the PC is called on the sell listing: its short caption, or the first 8 bytes of its name.
QString sellTabCaption(const QString& name);
/// A contact's alias as it goes out: separators and line ends removed, at most 32 bytes.
QString outgoingAlias(const QString& typed);
/// A contact's note as it goes out: separators and line ends turned into blanks, at most 64 bytes.
QString outgoingNote(const QString& typed);

} // namespace velmo::phone
