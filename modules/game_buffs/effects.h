#pragma once

#include "engine/core/record.h"
#include "engine/ui/palette.h"

namespace velmo::buffs {

struct Effect {
    /// Its identity from one list to the next.
    QString key;
    /// Seconds.
    qint64 left = 0;
    /// The seconds that make a full bar.
    qint64 total = 0;
    /// The item that is shown when there is no picture.
    int clientId = 0;
    QString name;
    Color color;
    QString desc;
    QString icon;

    static Effect read(const Record& record);

    /// It blinks in its last seconds.
    Color timeColor() const;
};

using Effects = std::vector<Effect>;

/// The list as it stands. The server sends it only when it changes, so the game keeps it through a reload.
struct KeptEffects {
    Effects effects;
};

/// The server's whole list. An effect that was there before keeps the length of its bar, unless it was renewed.
Effects readEffects(const Message& message, const Effects& before);

/// One second passes.
void countDown(Effects& effects);

} // namespace velmo::buffs
