/*
 * Gathers window and message times over several runs, with a process of its own for each scenario.
 * measureWindows() walks the scenario files and has collect() start this program again with
 * PlayOption; the child goes through playScenario(), and its printed lines are read back into
 * samples by figure and subject. The medians are printed slowest first, and only the slowest of
 * each figure unless VELMO_VERBOSE is set.
 */
#include "tools/bench/windows.h"

#include "engine/core/files.h"
#include "tools/bench/frame_meter.h"
#include "tools/bench/window_meter.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

namespace velmo::bench {
namespace {

constexpr int Runs = 3;

/// The times of each run, by figure and by what was timed.
using Samples = std::map<QString, std::map<QString, std::vector<double>>>;

std::vector<script::Block> scenariosOf(const QString& file)
{
    return script::parse(QString::fromUtf8(files::read(file).value_or(QByteArray())), file);
}

void collect(const script::Step& head, Samples& samples)
{
    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(QCoreApplication::applicationFilePath(), {PlayOption, head.file, QString::number(head.line)});
    // Waits without a time limit. A crash counts as a failure just as a nonzero exit code does,
    // and one failure ends the whole measurement.
    if (!player.waitForFinished(-1) || player.exitStatus() != QProcess::NormalExit || player.exitCode() != 0)
        throw std::runtime_error(head.where().toStdString() + " failed");
    // "open_ms 12.50 Bag (a.scenario:7)" splits into the figure, the value and, from the third
    // word to the end, the subject.
    for (const QString& line : QString(player.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        samples[line.section(u' ', 0, 0)][line.section(u' ', 2)].push_back(line.section(u' ', 1, 1).toDouble());
}

} // namespace

void playScenario(const QString& file, int line)
{
    for (const script::Block& scenario : scenariosOf(file)) {
        if (scenario.head.line != line)
            continue;
        scenario::Stage stage(scenario::Setup::read(scenario.head));
        WindowMeter meter(stage);
        for (const script::Step& step : scenario.steps) {
            // The meter would outlive its client.
            if (step.name == u"restart")
                break;
            meter.play(step);
        }
        meter.repeatFirstAnswers();
    }
}

void measureWindows()
{
    const QString only = qEnvironmentVariable("VELMO_ONLY");
    Samples samples;
    for (int run = 0; run < Runs; ++run) {
        QDirIterator files(VELMO_SOURCE_DIR "/modules", {"*.scenario"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            for (const script::Block& scenario : scenariosOf(files.next())) {
                if (scenario::Setup::read(scenario.head).sandbox && scenario.head.where().contains(only))
                    collect(scenario.head, samples);
            }
        }
    }

    for (const auto& [figure, subjects] : samples) {
        // A multimap, because two subjects may have the same median and both must be kept.
        std::multimap<double, QString, std::greater<>> slowestFirst;
        for (const auto& [subject, times] : subjects)
            slowestFirst.emplace(median(times), subject);
        for (const auto& [time, subject] : slowestFirst) {
            print(qPrintable(figure), time, subject);
            if (!qEnvironmentVariableIsSet("VELMO_VERBOSE"))
                break;
        }
    }
}

} // namespace velmo::bench
