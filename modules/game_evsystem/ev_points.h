#pragma once

#include "engine/core/record.h"

#include <array>
#include <optional>

namespace velmo::evsystem {

/// A Pokémon's EVs as the server sent them and as the player has moved them since.
class EvPoints {
public:
    static constexpr int Stats = 6;
    /// A stat is never raised past this.
    static constexpr int Cap = 150;

    /// Nothing when the message lacks an item or holds a stat or the points that is no number.
    static std::optional<EvPoints> read(const Message& message);

    int received(int stat) const { return m_received[stat]; }
    int shown(int stat) const { return m_shown[stat]; }
    int receivedPoints() const { return m_receivedPoints; }
    int points() const { return m_points; }
    const QString& name() const { return m_name; }

    /// Both do nothing when the rules forbid it.
    void raise(int stat);
    void lower(int stat);

    int added(int stat) const { return m_shown[stat] - m_received[stat]; }
    int spent() const { return m_receivedPoints - m_points; }
    /// "hp|atk|def|spatk|spdef|speed|points|name", with the totals shown.
    QString command() const;

private:
    std::array<int, Stats> m_received{};
    std::array<int, Stats> m_shown{};
    int m_receivedPoints = 0;
    int m_points = 0;
    QString m_name;
};

} // namespace velmo::evsystem
