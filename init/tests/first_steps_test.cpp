/*
 * Starts the real executable against sandbox servers that live in the test's own process, types
 * into it with xdotool and checks the outcome in the servers' world. The servers share the test's
 * event loop, so every wait for the program goes through `becomes`, which keeps that loop turning.
 */
#include "engine/core/files.h"
#include "tools/sandbox/sandbox.h"
#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace velmo {
namespace {

/// The real program in a process of its own, with nothing between it and the keyboard but the X server.
class ProgramPixels : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(servers.clientConfig().write(m_home.filePath("config.json")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A platform or backend chosen for the test run, such as an offscreen one, must not pass
        // to the program, which needs a real X window.
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("QT_QUICK_BACKEND");
        environment.insert("XDG_DATA_HOME", m_home.path());
        environment.insert("SDL_AUDIODRIVER", "none");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/velmo", {"--config", m_home.filePath("config.json")});
        ASSERT_TRUE(program.waitForStarted());
    }

    void TearDown() override
    {
        // The wait makes sure that the process is gone before its `QProcess` and its temporary
        // home are destroyed.
        program.kill();
        program.waitForFinished();
    }

    // Splits at each space, so no single argument may contain one. It blocks the event loop until
    // the tool ends.
    static bool xdotool(const QString& command) { return QProcess::execute("xdotool", command.split(u' ')) == 0; }

    /// Serves the program meanwhile.
    static bool becomes(const std::function<bool()>& condition)
    {
        // The condition is tested about every 150 ms, and at least once, since the deadline is
        // looked at only after a test.
        const QDeadlineTimer deadline(60s);
        do {
            QEventLoop loop;
            QTimer::singleShot(150ms, &loop, &QEventLoop::quit);
            loop.exec();
            if (condition())
                return true;
        } while (!deadline.hasExpired());
        return false;
    }

    /// It waits for the user, and does no more than blink the text cursor.
    bool comesToRest()
    {
        // Compares user plus system CPU ticks (fields 13 and 14, counted from 0) between polls,
        // and wants the state "S", sleeping. `before` starts at -1, so the first poll never
        // counts; five quiet polls are needed, not necessarily in a row, which takes at least six
        // polls or 0.9 s. A failed read yields no state and does not count.
        return becomes([this, before = -1ll, rests = 0]() mutable {
            const auto status = files::read(QString("/proc/%1/stat").arg(program.processId())).value_or("").split(' ');
            const qint64 ticks = status.value(13).toLongLong() + status.value(14).toLongLong();
            return std::exchange(before, ticks) == ticks && status.value(2) == "S" && ++rests == 5;
        });
    }

    // The servers hold on to the scheduler, so it must be declared first.
    Scheduler scheduler;
    sandbox::Sandbox servers{scheduler, {.town = true}};
    QProcess program;

private:
    QTemporaryDir m_home;
};

TEST_F(ProgramPixels, ANewUserLogsInAndWalksByKeyboard)
{
    // Without a window manager, nobody else would give it the keyboard.
    ASSERT_TRUE(becomes([] { return xdotool("search --onlyvisible --name Velmo windowfocus"); }));
    ASSERT_TRUE(comesToRest());
    ASSERT_TRUE(xdotool("key d e m o Tab d e m o Return"));
    ASSERT_TRUE(comesToRest());
    // The list has the keyboard and a character already selected, so Return alone enters the game.
    ASSERT_TRUE(xdotool("key Return"));
    ASSERT_TRUE(becomes([&] { return servers.world().isOnline(); }));

    const Position start = servers.world().player().position;
    ASSERT_TRUE(xdotool("keydown Down"));
    // The key stays down until the server has seen three steps; y grows downwards.
    EXPECT_TRUE(becomes([&] { return servers.world().player().position.y >= start.y + 3; }));
    ASSERT_TRUE(xdotool("keyup Down key ctrl+q"));
    EXPECT_TRUE(becomes([&] { return !servers.world().isOnline(); }));
    // Ctrl+Q leaves the game but must not end the program.
    EXPECT_EQ(program.state(), QProcess::Running);
}

} // namespace
} // namespace velmo
