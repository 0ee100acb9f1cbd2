#pragma once

#include "engine/client/client.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/ui/ui.h"
#include "tools/script/script_file.h"

#include <QTemporaryDir>

namespace velmo::sandbox {
class Sandbox;
class World;
} // namespace velmo::sandbox

namespace velmo::scenario {

using script::Step;

/// Before the Qt application is made: a quiet log and, without a display, no window.
void prepareTestProcess();

/// The words after a scenario's name.
struct Setup {
    bool offline = false;
    bool phone = false;
    bool sandbox = false;

    static Setup read(const Step& head);
};

/// The real client with all its modules, on manual time and with settings and a sandbox of its own.
/// Unit tests use it too.
class Stage {
public:
    explicit Stage(Setup setup = {});
    ~Stage();

    Client& client() { return *m_client; }
    Ui& ui() { return m_client->ui(); }
    Game& game() { return m_client->game(); }
    Scheduler& scheduler() { return m_scheduler; }
    sandbox::Sandbox& sandbox() { return *m_sandbox; }
    /// The server's side of the game. Fails while the player is offline.
    sandbox::World& world();
    const Setup& setup() const { return m_setup; }

    /// Throws `StepError` when the step fails or causes a fault.
    void run(const Step& step);
    /// Steps as text, one a line.
    void run(const QString& lines);

    /// Enters the world without the login window; by default as the account's first character.
    void logIn(const QString& character = {});

    /// Lets both sides handle all that is pending, and lays the windows out.
    void settle();
    void wait(Millis duration);
    /// Ends the client as a user would, and starts another on the same settings, which logs in as at first.
    void restart();

    /// What was logged since the start.
    const QStringList& logged() const { return m_logged; }
    bool hasExited() const { return m_exited; }
    const QStringList& openedUrls() const { return m_openedUrls; }

    /// A folder dialog that the client opened and that waits for its answer.
    struct FolderDialog {
        QString title;
        QString start;
        Application::FolderAnswer answer;
    };
    std::vector<FolderDialog>& folderDialogs() { return m_folderDialogs; }
    /// A path in the scenario's own folder, which is also the write directory; an absolute one stays.
    QString userPath(const QString& path) const;

private:
    void start();
    void stop();
    /// The step with the sandbox's variables, as they are now, in place of their names, so that a figure is held to
    /// the account's sheet.
    Step withSheet(Step step) const;
    void runServerStep(const Step& step);
    void exchangeMessages();
    void throwOnFault();

    Setup m_setup;
    QStringList m_logged;
    QStringList m_faults;
    QStringList m_openedUrls;
    std::vector<FolderDialog> m_folderDialogs;
    bool m_exited = false;
    QTemporaryDir m_userDirectory;
    Scheduler m_scheduler{Scheduler::Time::Manual};
    Subscription m_logWatch;
    std::vector<Subscription> m_standIns;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    std::unique_ptr<Client> m_client;
};

} // namespace velmo::scenario
