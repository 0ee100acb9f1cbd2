#pragma once

#include "gamelib/speak_style.h"

namespace velmo::console {

/// A line as the player typed it, taken apart into its commands and what is left to say.
struct TypedLine {
    static TypedLine parse(QString typed);

    QString text;
    /// From a command such as "#y ".
    std::optional<SpeakStyle> style;
    /// A command has sent it to the map or to everybody, whatever the tab.
    bool leavesTab = false;
    /// From "*name*" or "@name@"; otherwise empty.
    QString receiver;
    /// The stars keep the receiver in the input line.
    bool keepsReceiver = false;
};

} // namespace velmo::console
