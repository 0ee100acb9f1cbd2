#pragma once

#include "engine/core/scope.h"

#include <deque>

namespace velmo {

class Session;

struct SkillLevel {
    quint16 level = 0;
    /// The level without bonuses and penalties.
    quint16 base = 0;
    /// Of the way to the next level.
    quint8 percent = 0;
};

struct SkillSheet {
    quint16 soul = 0;
    quint16 baseSpeed = 0;
    quint16 staminaMinutes = 0;
    quint16 offlineTrainingMinutes = 0;
    quint16 regenerationSeconds = 0;
    SkillLevel magic;
    /// By skill number; the server may send fewer than there are.
    std::vector<SkillLevel> skills;

    SkillLevel skill(int number) const
    {
        return size_t(number) < skills.size() ? skills[size_t(number)] : SkillLevel();
    }
};

/// How fast experience grows, over the latest samples.
class ExperienceRate {
public:
    void sample(qint64 experience, Millis now);
    /// 0 before the second sample, and negative after a loss.
    qint64 perHour() const { return m_perHour; }

private:
    struct Sample {
        double experience;
        Millis time;
    };

    std::deque<Sample> m_samples;
    qint64 m_perHour = 0;
};

/// What the local player has trained, beyond `PlayerStats`.
class Skills {
public:
    explicit Skills(Session& session);

    const SkillSheet& sheet() const { return m_sheet; }

    /// Kept here so that it lasts as long as the game, whoever takes the samples.
    ExperienceRate experienceRate;
    Event<> changed;

private:
    Scope m_scope;
    SkillSheet m_sheet;
};

} // namespace velmo
