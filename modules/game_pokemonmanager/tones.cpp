/*
 * Blends colours and maps a fill ratio, friendship points or a stat multiplier to the colour that
 * shows it.
 */
#include "game_pokemonmanager/tones.h"

#include "game_pokemonmanager/stats.h"

namespace velmo::manager {

Color lerpColor(Color from, Color to, double t)
{
    const auto mix = [share = std::clamp(t, 0.0, 1.0)](int a, int b) { return int(roundHalfUp(a + (b - a) * share)); };
    const QColor a = from.toQColor();
    const QColor b = to.toQColor();
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

Color progressColor(double ratio)
{
    return lerpColor(tone::steel, tone::gold, ratio);
}

Color getFriendshipColor(qint64 friendship)
{
    static constexpr quint32 Stages[] = {0x5a7ca8, 0x55aaff, 0x67d5c9, 0x67d56f, 0xb8e667,
                                         0xffd34d, 0xffb04d, 0xff8f6b, 0xff6b9d, 0xff91c8};
    // Each stage spans 100 points: 250 gives Stages[2], and a negative value counts as 0. The ten
    // stages cover every index only while MaxFriendship is at most 1000.
    return friendship >= MaxFriendship ? tone::gold : Color::rgb(Stages[std::max<qint64>(0, friendship) / 100]);
}

Color multiplierColor(double multiplier, Color neutral)
{
    return multiplier > 1 ? tone::green : multiplier < 1 ? Color::rgb(0xff7070) : neutral;
}

} // namespace velmo::manager
