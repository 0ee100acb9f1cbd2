#pragma once

#include "engine/core/record.h"

#include <QString>

namespace velmo::bossbar {

/// What the server last said of the Emperium under attack.
struct EmperiumState {
    bool active = false;
    QString castle;
    qint64 hp = 0;
    qint64 maxHp = 1;
    QString owner;

    /// Hidden unless the record is "E", active and names its castle.
    static EmperiumState read(const Record& record);
    double health() const;
    /// Rounded half up, as the bar writes it.
    int percent() const;
};

/// The fill eases towards the health, and the trail shows the damage just taken: it waits, then falls to the fill.
class HealthTrail {
public:
    static constexpr int HoldSteps = 12;
    static constexpr double Ease = 0.35;
    static constexpr double Fall = 0.012;

    /// Draws `health` at once, as when the bar first shows.
    void reset(double health);
    /// A new health that the next steps ease to.
    void aim(double health);
    /// One step of the animation; false once nothing moves.
    bool step();

    double target() const { return m_target; }
    double shown() const { return m_shown; }
    double trail() const { return m_trail; }

private:
    double m_target = 0;
    double m_shown = 0;
    double m_trail = 0;
    int m_hold = 0;
};

} // namespace velmo::bossbar
