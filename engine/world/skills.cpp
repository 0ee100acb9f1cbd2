/*
 * Estimates the experience gained per hour from recent samples, and keeps the skill sheet from the
 * server until the session is cleared.
 */
#include "engine/world/skills.h"

#include "engine/core/text.h"
#include "engine/world/protocol/character.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

constexpr size_t MaxSamples = 30;

} // namespace

void ExperienceRate::sample(qint64 experience, Millis now)
{
    // Measures against the oldest sample kept: 1000 gained in 10 minutes gives 6000 an hour. A
    // first sample, or one no later than the oldest, leaves the rate alone and avoids a division
    // by zero.
    if (!m_samples.empty() && now > m_samples.front().time) {
        const Sample& oldest = m_samples.front();
        const double gained = double(experience) - oldest.experience;
        m_perHour = floorToNumber(gained * double(Millis(1h).count()) / double((now - oldest.time).count()));
    }
    m_samples.push_back({double(experience), now});
    if (m_samples.size() > MaxSamples)
        m_samples.pop_front();
}

Skills::Skills(Session& session) : m_scope(session.scheduler())
{
    session.on<protocol::server::Skills>([this](const auto& message) {
        m_sheet = message.sheet;
        changed.raise();
    });
    m_scope.on(session.cleared, [this] {
        m_sheet = {};
        experienceRate = {};
    });
}

} // namespace velmo
