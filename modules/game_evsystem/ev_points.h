#pragma once

#include "engine/core/record.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velmo::evsystem {

/// A Pokémon's EVs as the server sent them and as the player has moved them since.
class EvPoints {
public:
    static constexpr int Stats = 6;
    /// A stat is never raised past this.
    static constexpr int Cap = 150;

    /// A value that the message lacks, or that is no number, is not given: its row shows none and stays as it is.
    static EvPoints read(const Message& message);

    int received(int stat) const { return m_received[stat]; }
    int shown(int stat) const { return m_shown[stat]; }
    int receivedPoints() const { return m_receivedPoints; }
    int points() const { return m_points; }
    const QString& name() const { return m_name; }
    /// `Stats` stands for the free points.
    bool isGiven(int value) const { return m_given[value]; }
    /// All six stats, the points and the name came, as a confirmation needs.
    bool isComplete() const { return std::ranges::all_of(m_given, std::identity()) && m_hasName; }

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
    std::array<bool, Stats + 1> m_given{};
    bool m_hasName = false;
};

} // namespace velmo::evsystem
