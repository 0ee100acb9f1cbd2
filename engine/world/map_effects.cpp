/*
 * Fills the map's four timed lists (effects, missiles, rising texts and speech) and empties them
 * as time passes. An add method that accepts its input appends or merges an entry and then calls
 * `dropExpired`, which sweeps all four lists, raises `changed` and sets the one shared timer for
 * the earliest end left. The timer calls `dropExpired` again, so the chain goes on until nothing
 * is waiting.
 */
#include "engine/world/map.h"
#include "engine/world/things.h"

#include <algorithm>
#include <cmath>

namespace velmo {
namespace {

/// A flood from the server pushes the oldest entries of a list out.
constexpr size_t MaxEntries = 512;
constexpr qsizetype MaxSpeechLines = 6;
constexpr qsizetype MaxTextLength = 255;

constexpr Millis AnimatedTextTime = 1000ms;
/// Texts that start on one tile together rise this far behind one another.
constexpr Millis AnimatedTextGap = 250ms;
constexpr Millis MinSpeechTime = 3000ms;
constexpr Millis SpeechTimePerCharacter = 60ms;

template<typename Entry>
Millis endOf(const Entry& entry)
{
    return entry.start + entry.duration;
}

// Speech has an end that can move instead of a start and a duration. Overload resolution prefers
// this non-template, so `dropExpired` can treat the four lists alike.
Millis endOf(const StaticText& text)
{
    return text.end;
}

template<typename Entry>
void append(std::vector<Entry>& list, Entry entry)
{
    if (list.size() == MaxEntries)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

} // namespace

void Map::addEffect(int id, Position position)
{
    const ThingType& type = m_things.type(ThingCategory::Effect, id);
    if (!type.isValid())
        return;
    append(m_effects, {id, position, m_scheduler.now(), type.phaseDuration * type.phases});
    dropExpired();
}

void Map::addMissile(int id, Position from, Position to)
{
    if (!m_things.type(ThingCategory::Missile, id).isValid())
        return;
    // The time grows with the root of the distance: 4 tiles take 300 ms, 9 take 450 ms. A missile
    // onto its own tile takes 0 ms, and the sweep below drops it at once.
    const Millis flight{std::lround(150 * std::sqrt(from.distance(to)))};
    append(m_missiles, {id, from, to, m_scheduler.now(), flight});
    dropExpired();
}

void Map::addAnimatedText(const QString& text, QColor color, Position position)
{
    const Millis now = m_scheduler.now();
    // The earlier ones are hurried on, so that the newest shows at once and none lie on one another.
    Millis latestStart = now;
    // From the newest back, each text on the tile is set at least 250 ms before the one after it.
    // With now = 1000 and texts started at 750 and 1000, the later moves to 750 and the earlier to
    // 500.
    for (auto earlier = m_animatedTexts.rbegin(); earlier != m_animatedTexts.rend(); ++earlier) {
        if (earlier->position == position)
            latestStart = earlier->start = std::min(earlier->start, latestStart - AnimatedTextGap);
    }
    append(m_animatedTexts, {text.left(MaxTextLength), color, position, now, AnimatedTextTime});
    dropExpired();
}

void Map::addStaticText(const QString& heading, const QString& text, QColor color, Position position)
{
    const QString line = text.left(MaxTextLength);
    const Millis end = m_scheduler.now() + std::max(MinSpeechTime, Millis(SpeechTimePerCharacter * line.size()));
    const auto speech = std::ranges::find_if(m_staticTexts, [&](const StaticText& shown) {
        return shown.position == position && shown.heading == heading && shown.color == color;
    });
    if (speech == m_staticTexts.end()) {
        append(m_staticTexts, {heading, line, color, position, end});
    } else {
        // A negative start counts from the end, so the oldest lines fall away.
        speech->text = (speech->text + '\n' + line).section('\n', -MaxSpeechLines);
        speech->end = std::max(speech->end, end);
    }
    dropExpired();
}

void Map::cleanTexts()
{
    m_animatedTexts.clear();
    m_staticTexts.clear();
}

void Map::dropExpired()
{
    const Millis now = m_scheduler.now();
    Millis next = Millis::max();
    const auto sweep = [&](auto& list) {
        std::erase_if(list, [&](const auto& entry) { return endOf(entry) <= now; });
        for (const auto& entry : list)
            next = std::min(next, endOf(entry));
    };
    sweep(m_effects);
    sweep(m_missiles);
    sweep(m_animatedTexts);
    sweep(m_staticTexts);
    // Raised even when nothing was dropped, because the add methods count on it to announce their
    // new entry.
    changed.raise();
    m_expiry = next == Millis::max() ? Timer() : m_scheduler.after(next - now, [this] { dropExpired(); });
}

} // namespace velmo
