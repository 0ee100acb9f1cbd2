/*
 * Runs the scenarios found in the files named on the command line, each in a forked child, and
 * counts how many pass. The child plays the steps on one stage and passes the outcome back as its
 * exit status. The parent turns that status into a count, and reports for itself only what the
 * child could not, such as a crash.
 */
#include "engine/core/files.h"
#include "tools/scenario/steps.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmo;

namespace {

constexpr unsigned TimeLimitSeconds = 240;
/// Apart from 1, with which a sanitizer ends the process.
constexpr int ReportedFailure = 3;

void report(const QString& where, const QString& reason)
{
    std::printf("FAILED %s\n    %s\n", qUtf8Printable(where), qUtf8Printable(reason));
    // Flushed at once, because a fork copies text still waiting in the buffer, and the child would
    // print it again at its exit.
    std::fflush(stdout);
}

int play(const script::Block& scenario, char* program)
{
    scenario::prepareTestProcess();
    int argc = 1;
    const QGuiApplication application(argc, &program);

    // Follows the step in hand so that the handler can say where it failed; a failure while the
    // stage is being set up is laid to the head.
    const script::Step* current = &scenario.head;
    try {
        scenario::Stage stage(scenario::Setup::read(scenario.head));
        for (const script::Step& step : scenario.steps)
            stage.run(*(current = &step));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report(current->where(), error.what());
        return ReportedFailure;
    }
}

/// Each scenario has a process of its own, so that a crash fails only that one.
bool passes(const script::Block& scenario, char* program)
{
    const pid_t child = fork();
    if (child == 0) {
        // The signal ends a child that hangs, and the parent then reports it like a crash.
        alarm(TimeLimitSeconds);
        std::exit(play(scenario, program));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        report(scenario.head.where(), std::strerror(errno));
    else if (WIFSIGNALED(status))
        report(scenario.head.where(), format("it crashed: %s", strsignal(WTERMSIG(status))));
    else if (WEXITSTATUS(status) == EXIT_SUCCESS)
        return true;
    else if (WEXITSTATUS(status) != ReportedFailure)
        report(scenario.head.where(), format("it ended with the status %d", WEXITSTATUS(status)));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: velmo-scenario FILE...\n", stderr);
        return 2;
    }
    const QString only = qEnvironmentVariable("VELMO_ONLY");
    int passed = 0;
    int failed = 0;
    for (const QString file : std::span(argv + 1, argv + argc)) {
        try {
            const auto text = files::read(file);
            if (!text)
                scenario::fail("unable to read it");
            for (const script::Block& scenario : script::parse(QString::fromUtf8(*text), file)) {
                if (scenario.head.source.contains(only))
                    ++(passes(scenario, argv[0]) ? passed : failed);
            }
        } catch (const script::StepError& error) {
            // A file that cannot be read or parsed counts as one failure, and the files after it
            // still run.
            report(file, error.what());
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
