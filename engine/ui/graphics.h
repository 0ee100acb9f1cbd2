#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui.h"

#include <QString>

class QQuickWindow;

namespace velmo {

class AttachedEffects;
class Pictures;
class Shaders;

/// What draws the window, and what the views of the world share.
class Graphics {
public:
    /// The only painter engine there is: OpenGL 2 with shaders.
    static constexpr int PainterEngine = 2;

    Graphics(QQuickWindow& window, const Ui::Services& services);
    ~Graphics();

    /// Known from the window's first frame on.
    QString vendor = "Qt";
    QString renderer = "Software";
    QString version;

    /// False on the software backend, which cannot draw the map.
    bool isAccelerated() const;
    bool canUseShaders() const { return true; }
    bool canCacheBackbuffer() const { return true; }
    int painterEngine() const { return PainterEngine; }
    bool isPainterEngineAvailable(int engine) const { return engine == PainterEngine; }
    bool selectPainterEngine(int) const { return true; }

    /// Frames a second for the map; 0 is no limit. The interface is only drawn when it changes.
    int frameRateLimit() const { return m_frameRateLimit; }
    void setFrameRateLimit(int limit) { m_frameRateLimit = limit; }
    /// The frames of the last second.
    int fps() const { return m_fps; }
    Event<int> fpsChanged;

    Shaders& shaders() const;
    AttachedEffects& attachedEffects() const;
    /// At the sprites' own size, for widgets.
    Pictures& pictures() const;

private:
    struct Parts;

    void readNames();
    void countFrames();

    QQuickWindow& m_window;
    std::unique_ptr<Parts> m_parts;
    int m_frameRateLimit = 0;
    int m_frames = 0;
    int m_fps = 0;
};

} // namespace velmo
