/*
 * Plays one looping music track through SDL_mixer, whose functions are looked up by name in a
 * library loaded on first need. Audio keeps what should play, the two switches and the gain;
 * Device exists only once the mixer is open and owns the playing music. A request records the
 * track, then play() opens the device if needed, reads the file and starts it, so switching sound
 * back on can start the recorded track again. When loading the library or opening the device
 * fails, the output becomes None and later requests are recorded but not played.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <QLibrary>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace velmo {
namespace {

/// Not linked, because it brings some forty other libraries, which would all be loaded before the first window.
QLibrary& mixerLibrary()
{
    static QLibrary library("SDL2_mixer-2.0", 0);
    return library;
}

/// A function of the mixer or of SDL, once the library is loaded.
#define MIXER(function) reinterpret_cast<decltype(&function)>(mixerLibrary().resolve(#function))

int toMillis(Audio::Fade fade)
{
    return static_cast<int>(std::chrono::milliseconds(fade).count());
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would write a screenful to the terminal.
void silenceAlsa()
{
    using Handler = decltype(&ignoreAlsaError);
    // Where the ALSA library or this function is absent, the pointer is null and nothing is
    // changed.
    if (const QFunctionPointer setHandler = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

} // namespace

class Audio::Device {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<Device> open()
    {
        silenceAlsa();
        // This must precede Mix_OpenAudio, which starts SDL; otherwise SDL would take over the
        // interrupt and terminate signals.
        MIXER(SDL_SetHint)(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A Device is made only on success, so its destructor closes only a mixer that was opened.
        // 2048 frames at 44100 Hz are about 46 ms of buffer.
        return MIXER(Mix_OpenAudio)(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0 ? std::make_unique<Device>() : nullptr;
    }

    ~Device()
    {
        halt();
        MIXER(Mix_CloseAudio)();
        MIXER(Mix_Quit)();
        MIXER(SDL_Quit)();
    }

    bool play(const QByteArray& ogg, Fade fadeIn)
    {
        // The old track must go before its bytes are replaced, because the mixer may still be
        // reading them.
        halt();
        m_bytes = ogg;
        // SDL_TRUE gives the mixer the reader to close, but the bytes stay ours and must outlive
        // m_music.
        m_music = MIXER(Mix_LoadMUS_RW)(MIXER(SDL_RWFromConstMem)(m_bytes.constData(), int(m_bytes.size())), SDL_TRUE);
        // -1 repeats the track without end.
        return m_music && MIXER(Mix_FadeInMusic)(m_music, -1, toMillis(fadeIn)) == 0;
    }

    /// Freeing a track that is fading out would wait for the fade.
    void halt()
    {
        MIXER(Mix_HaltMusic)();
        // The pointer is null afterwards, so halting twice frees nothing twice.
        MIXER(Mix_FreeMusic)(std::exchange(m_music, nullptr));
    }

private:
    /// The mixer streams from these.
    QByteArray m_bytes;
    Mix_Music* m_music = nullptr;
};

Audio::Audio(const Resources& resources, Output output) : m_resources(resources), m_output(output) {}

Audio::~Audio() = default;

QString Audio::resolve(const QString& path) const
{
    // "/data/sounds/startup" and "/data/sounds/startup.ogg" lead to the same file.
    const QString file = path.endsWith(".ogg") ? path : path + ".ogg";
    return m_resources.exists(file) ? file : QString();
}

void Audio::preload(const QString& path)
{
    // Only the latest track is kept. An unreadable one is kept as empty bytes, so asking for it
    // again does not read again.
    if (m_loaded.first != path)
        m_loaded = {path, m_resources.read(resolve(path)).value_or(QByteArray())};
}

void Audio::enqueue(const QString& path, Fade fadeIn)
{
    m_track = path;
    play(fadeIn);
}

void Audio::play(Fade fadeIn)
{
    if (m_track.isEmpty() || !isAudible() || m_output == Output::None)
        return;
    if (!m_device && mixerLibrary().load())
        m_device = Device::open();
    if (!m_device) {
        // One failure settles it for this object: later calls return at the top of play().
        m_output = Output::None;
        return complain(mixerLibrary().isLoaded() ? MIXER(SDL_GetError)() : mixerLibrary().errorString());
    }
    preload(m_track);
    // A gain set before the device existed was only stored, so it is applied here.
    setGain(m_gain);
    if (!m_device->play(m_loaded.second, fadeIn))
        complain("unable to play " + m_track);
}

void Audio::stop(Fade fadeOut)
{
    // Cleared first, so that switching sound back on does not revive a stopped track.
    m_track.clear();
    if (m_device && fadeOut > Fade::zero())
        MIXER(Mix_FadeOutMusic)(toMillis(fadeOut));
    else if (m_device)
        m_device->halt();
}

void Audio::setAudioEnabled(bool enabled)
{
    switchTo(m_audioEnabled, enabled);
}

void Audio::setMusicEnabled(bool enabled)
{
    switchTo(m_musicEnabled, enabled);
}

void Audio::switchTo(bool& flag, bool enabled)
{
    // An unchanged flag returns here, which keeps a playing track from starting over.
    if (std::exchange(flag, enabled) == enabled)
        return;
    if (isAudible())
        play({});
    else if (m_device)
        m_device->halt();
}

void Audio::setGain(double gain)
{
    m_gain = std::clamp(gain, 0.0, 1.0);
    // A gain of 0.5 becomes 64 of the mixer's 128 steps.
    if (m_device)
        MIXER(Mix_VolumeMusic)(qRound(m_gain * MIX_MAX_VOLUME));
}

void Audio::complain(const QString& reason)
{
    if (!std::exchange(m_complained, true))
        log::info("No music: %s", reason);
}

} // namespace velmo
