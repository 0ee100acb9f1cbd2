/*
 * Turns a server record into the Emperium's state and works out the two values that the bar
 * animates. `read` gives a default, inactive state for a record that does not fit. `HealthTrail`
 * is told a health by `reset` or `aim` and then moves one `step` at a time until that returns
 * false.
 */
#include "game_bossbar/emperium.h"

#include <algorithm>
#include <cmath>

namespace velmo::bossbar {

EmperiumState EmperiumState::read(const Record& record)
{
    if (record.tag() != "E" || record.size() < 3 || record.text(2) == "0")
        return {};
    return {.active = true,
            .castle = record.text(3),
            .hp = record.number(4),
            .maxHp = std::max<qint64>(1, record.number(5, 1)),
            .owner = record.text(6, "Sem dono")};
}

double EmperiumState::health() const
{
    return std::clamp(double(hp) / double(maxHp), 0.0, 1.0);
}

int EmperiumState::percent() const
{
    return int(std::floor(health() * 100 + 0.5));
}

void HealthTrail::reset(double health)
{
    m_target = m_shown = m_trail = health;
    m_hold = 0;
}

void HealthTrail::aim(double health)
{
    if (health < m_target)
        m_hold = HoldSteps;
    if (health > m_trail)
        m_trail = health;
    m_target = health;
}

bool HealthTrail::step()
{
    bool moved = false;
    if (std::abs(m_shown - m_target) > 0.001) {
        m_shown += (m_target - m_shown) * Ease;
        moved = true;
    } else {
        m_shown = m_target;
    }
    if (m_trail > m_shown) {
        if (m_hold > 0)
            --m_hold;
        else
            m_trail = std::max(m_shown, m_trail - Fall);
        // True during the hold as well, or `step` would report rest before the trail had fallen.
        moved = true;
    } else {
        m_trail = m_shown;
    }
    return moved;
}

} // namespace velmo::bossbar
