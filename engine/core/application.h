#pragma once

#include "engine/core/event.h"

#include <QString>

#include <functional>

namespace velmo {

/// How a folder dialog ended.
struct FolderChoice {
    enum Outcome {
        Chosen,
        Cancelled,
        /// The desktop has a dialog, but it could not be shown.
        Failed,
        /// The desktop offers no folder dialog.
        Unavailable,
    };

    Outcome outcome = Cancelled;
    /// A local path, when one was chosen.
    QString folder;
};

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
    using FolderAnswer = std::function<void(const FolderChoice&)>;
    /// Asks the desktop's own file chooser for a folder, in a window of its own. It returns at once and answers
    /// later, once. `start` is only a hint, which the desktop may ignore.
    Hook<void(const QString& title, const QString& start, const FolderAnswer& answer)> chooseFolder;
    /// The user's desktop folder; empty when there is none.
    Hook<QString()> desktopFolder;

    Application();

    bool isRunning() const { return m_running; }
    void start();

private:
    bool m_running = false;
};

} // namespace velmo
