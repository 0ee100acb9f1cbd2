#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace velmo {

class Resources;

/// The music. The sound device is opened on first use; without one, all of this works in silence.
class Audio {
public:
    enum class Output { Device, None };
    using Fade = std::chrono::seconds;

    Audio(const Resources& resources, Output output);
    ~Audio();

    /// `path` is an Ogg file's resource path, whose ending may be left out.
    bool hasTrack(const QString& path) const { return !resolve(path).isEmpty(); }
    /// Reads a track ahead of its first playing.
    void preload(const QString& path);

    /// Plays the track over and over, in place of what was playing.
    void enqueue(const QString& path, Fade fadeIn = {});
    void stop(Fade fadeOut = {});
    /// What is playing, or would be if it could be heard.
    const QString& track() const { return m_track; }

    void setAudioEnabled(bool enabled);
    void setMusicEnabled(bool enabled);
    bool isAudible() const { return m_audioEnabled && m_musicEnabled; }
    /// 0 to 1.
    void setGain(double gain);
    double gain() const { return m_gain; }

private:
    class Device;

    QString resolve(const QString& path) const;
    void play(Fade fadeIn);
    void switchTo(bool& flag, bool enabled);
    void complain(const QString& reason);

    const Resources& m_resources;
    Output m_output;
    std::unique_ptr<Device> m_device;
    QString m_track;
    std::pair<QString, QByteArray> m_loaded;
    bool m_audioEnabled = true;
    bool m_musicEnabled = true;
    double m_gain = 1;
    bool m_complained = false;
};

} // namespace velmo
