#pragma once

#include "engine/core/record.h"
#include "engine/ui/palette.h"

namespace velmo::combo {

inline constexpr auto HOTKEY = "Ctrl+Space";

/// What the button says under its title, and how full its bar is.
struct StatusLine {
    QString text;
    Color color;
    double progress = 0;
};

/// The combo as the server last reported it.
struct ComboState {
    bool on = false;
    qint64 step = 0;
    qint64 total = 0;
    QString text;

    static ComboState read(const Record& record);

    /// It has stopped and says why, which is shown only for a while.
    bool isFarewell() const { return !on && !text.isEmpty(); }
    StatusLine statusLine() const;
};

} // namespace velmo::combo
