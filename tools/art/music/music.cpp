#include "tools/art/music/music.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace velmo::art {
namespace {

constexpr int EighthsInBar = 8;
constexpr std::array Major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array Minor{0, 2, 3, 5, 7, 8, 10};
/// Which eighths of a bar the tune plays on, first eighth in the highest bit.
constexpr std::array Rhythms{0b10101010, 0b10011010, 0b10110010, 0b10001110, 0b11011000};

class Score {
public:
    Score(const Entry& entry, size_t bars)
        : m_key(entry.bounded("key", 60, 36, 84)), m_scale(entry["minor"].toBool() ? Minor : Major),
          m_eighth(SampleRate * 30 / entry.bounded("tempo", 96, 40, 200)), m_samples(bars * EighthsInBar * m_eighth)
    {}

    /// A plucked note. `degree` counts scale steps from the key's own; what rings past the end sounds at the start.
    void pluck(int eighth, int degree, double seconds, double volume)
    {
        const int octave = (degree + 70) / 7 - 10;
        const int pitch = m_key + 12 * octave + m_scale[degree - 7 * octave];
        const double step = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / SampleRate;
        const int length = int(seconds * SampleRate);
        for (int at = 0; at < length; ++at) {
            const double left = 1 - double(at) / length;
            const double envelope = std::min(1.0, at / 150.0) * left * left * left;
            const double wave = std::sin(at * step) + 0.3 * left * std::sin(2 * at * step);
            m_samples[(size_t(eighth) * m_eighth + at) % m_samples.size()] += float(volume * envelope * wave);
        }
    }

    std::vector<float> take() { return std::move(m_samples); }

private:
    int m_key;
    std::array<int, 7> m_scale;
    size_t m_eighth;
    std::vector<float> m_samples;
};

} // namespace

std::vector<float> compose(const Entry& entry)
{
    entry.allowOnly("key minor tempo chords seed");
    const QJsonArray chords = entry["chords"].toArray();
    if (chords.isEmpty())
        entry.fail("\"chords\" is a list of scale degrees");

    Score score(entry, chords.size());
    // Its raw numbers are the same everywhere, unlike those of a distribution.
    std::minstd_rand random(entry.integer("seed", 1));
    const std::array rhythms{Rhythms[random() % Rhythms.size()], Rhythms[random() % Rhythms.size()]};
    for (int bar = 0; bar < chords.size(); ++bar) {
        const int root = (std::clamp(chords[bar].toInt(), 1, 7) + 2) % 7 - 3;
        int tune = root + 7;
        for (int eighth = 0; eighth < EighthsInBar; ++eighth) {
            const int time = bar * EighthsInBar + eighth;
            if (eighth % 4 == 0)
                score.pluck(time, root - 7 + eighth, 2, 0.07);
            score.pluck(time, root + std::array{0, 2, 4, 2}[eighth % 4], 0.8, 0.025);
            // The tune is on the chord at the strong beats, and moves by steps between them.
            const bool closing = bar == chords.size() - 1;
            if (closing ? eighth == 0 : rhythms[bar % 2] >> (7 - eighth) & 1) {
                tune =
                    eighth % 4 == 0 ? root + 7 + (closing ? 0 : int(random() % 3) * 2) : tune + (random() % 2 ? 1 : -1);
                score.pluck(time, tune, 1.6, 0.06);
            }
        }
    }
    return score.take();
}

void generateMusic(Workspace& workspace, const QString& manifest)
{
    const Entry tracks = workspace.readManifest(manifest);
    for (const QString& name : tracks.values().keys())
        workspace.write(name + ".ogg", encodeOgg(compose(tracks.child(name, tracks[name]))));
}

} // namespace velmo::art
