#pragma once

#include "engine/core/event.h"

#include <QString>

namespace velmo {

/// The running program: its names, its build, and the events of its life.
class Application {
public:
    static constexpr const char* name = "Velmo";
    static constexpr const char* compactName = "velmo";
    static constexpr const char* organizationName = "velmo";

    static QString version();
    static QString buildRevision();
    static QString buildCommit();
    static QString buildDate();
    static QString buildArchitecture();

    /// "linux", "windows", "macos", "android", "ios" or "browser".
    static QString os();
    static QString osDescription();
    static bool isBrowser() { return os() == u"browser"; }

    /// Once, when every module is loaded.
    Event<> started;
    /// Once, before the modules terminate.
    Event<> exiting;
    /// The user closes the window. A link answers true to keep the client open.
    Hook<bool()> closeRequested{[] { return false; }};
    Hook<void()> exit;
    /// Opens a page in the system's web browser.
    Hook<void(const QString& url)> openUrl;

    Application();

    bool isRunning() const { return m_running; }
    void start();

private:
    bool m_running = false;
};

} // namespace velmo
