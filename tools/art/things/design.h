#pragma once

#include "engine/world/thing_type.h"

#include <QImage>

#include <functional>

namespace velmo::art {

/// A creature's directions, as `Frame::x` counts them.
enum Facing { North, East, South, West };

/// A thing type, and how to draw it.
struct Design {
    ThingType type;
    /// Called from several threads. `zoom` multiplies the sprite's pixels, and may be ignored.
    std::function<QImage(Frame frame, double zoom)> draw;
    /// Facing west, it is the mirror image of itself facing east.
    bool symmetric = false;

    /// Seen from the front, without margins, as large as it fits.
    QImage portrait(QSize size) const;
};

/// Numbers that look random and are the same on every machine.
class Dice {
public:
    explicit Dice(quint32 seed) : m_state(seed * 2654435761u + 1) {}

    double between(double low, double high)
    {
        m_state = m_state * 1664525 + 1013904223;
        return low + (high - low) * (m_state >> 8) / (1 << 24);
    }

private:
    quint32 m_state;
};

} // namespace velmo::art
