#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace velmo {
class Settings;
}

namespace velmo::pokemonbar {

/// How the player wants the bar.
struct Arrangement {
    bool horizontal = false;
    /// "full", "compact" (picture and health) or "photo".
    QString mode = "full";
    bool locked = false;
    bool hidden = false;
    std::optional<QPoint> position;

    static Arrangement load(const Settings& settings);
    void save(Settings& settings) const;
};

} // namespace velmo::pokemonbar
