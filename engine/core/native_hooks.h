#pragma once

#include "engine/core/subscription.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace velmo {

/// The native client's updater.
class UpdaterService {
public:
    enum class State { Idle, Disabled, Checking, Downloading, UpToDate, Updated, Failed };

    struct Status {
        State state = State::Idle;
        qint64 bytesDone = 0;
        qint64 bytesTotal = 0;
        int filesDone = 0;
        int filesTotal = 0;
        QString currentFile;
        QString error;
    };

    virtual ~UpdaterService() = default;
    virtual void start() = 0;
    virtual Status status() const = 0;
    virtual void restart() = 0;
};

enum class JoystickTouch { Touch, Move, Release };

/// What a phone app or a browser page offers the modules. Each hook may be absent: test it first.
struct NativeHooks {
    std::function<bool()> velmoCelular;
    std::function<void(bool open, int inputBottom)> velmoTeclado;
    std::function<void(bool show)> velmoBotaoTeclado;
    std::function<void(QRect area, bool active)> velmoJoystickArea;
    /// Set by the phone HUD and called by the native side; true when the joystick took the touch.
    std::function<bool(JoystickTouch type, QPoint position)> velmoJoystickToque;
    std::function<void(const QString& step)> velmoPasso;
    std::function<bool()> velmoDebugAtivo;
    std::shared_ptr<UpdaterService> updater;

    bool isPhone() const { return velmoCelular && velmoCelular(); }

    void traceStep(const QString& step) const
    {
        if (velmoPasso)
            velmoPasso(step);
    }
};

} // namespace velmo
