/*
 * Reads the server's list of effects and counts it down between two lists. `readEffects` compares
 * each entry with the list before it, by key, so the caller has to pass the counted-down list for
 * a renewal to be told from a late clock.
 */
#include "game_buffs/effects.h"

namespace velmo::buffs {
namespace {

/// More than any screen has room for.
constexpr size_t MaxEffects = 40;
/// Our count may lag this far behind the server's without the effect having been renewed.
constexpr int ClockSlack = 2;

} // namespace

Effect Effect::read(const Record& record)
{
    return {.key = record.text(2),
            .left = record.number(3),
            .total = record.number(3),
            .clientId = record.integer(4),
            .name = record.text(5, "?"),
            .color = Color::parse(record.text(6)).value_or(palette::gold),
            .desc = record.text(7),
            .icon = record.text(8)};
}

Color Effect::timeColor() const
{
    return left > 10 ? palette::gold : left % 2 == 0 ? palette::failure : palette::white;
}

Effects readEffects(const Message& message, const Effects& before)
{
    Effects effects;
    readLines(message, {{"B", [&](const Record& record) {
                             if (effects.size() == MaxEffects)
                                 return;
                             Effect& effect = effects.emplace_back(Effect::read(record));
                             const auto old = std::ranges::find(before, effect.key, &Effect::key);
                             // With 30 of 60 seconds left before, a new 28 is within 30 + 2 and
                             // keeps the bar at 60; a new 50 counts as renewed, and its bar is
                             // full at 50.
                             if (old != before.end() && effect.left <= old->left + ClockSlack)
                                 effect.total = std::max(effect.total, old->total);
                         }}});
    return effects;
}

void countDown(Effects& effects)
{
    for (Effect& effect : effects)
        --effect.left;
    std::erase_if(effects, [](const Effect& effect) { return effect.left <= 0; });
}

} // namespace velmo::buffs
