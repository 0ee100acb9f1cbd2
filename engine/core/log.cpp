/*
 * Sends each log line to the standard error stream, an optional file, a bounded history and the
 * handlers of an event, in that order. One `State`, made on first use, holds all of this without a
 * lock. `onQtMessage` therefore hands messages from other threads to the application's thread,
 * where `write` then runs.
 */
#include "engine/core/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopedValueRollback>
#include <QThread>

#include <array>
#include <cstdio>

namespace velmo::log {
namespace {

constexpr size_t HistoryLimit = 1000;
// Indexed by `Level`, so the order must follow that enum, and a new level needs an entry here.
constexpr std::array Prefixes{"", "", "WARNING: ", "ERROR: ", "FATAL ERROR: "};

struct State {
    QFile file;
    Level consoleLevel = Level::Info;
    std::deque<Line> history;
    Event<Line> written;
    // True while handlers run. A line that a handler writes is still printed and stored, but not
    // raised, which would otherwise recurse without end.
    bool raising = false;
};

State& state()
{
    static State instance;
    return instance;
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const Level level = type == QtFatalMsg      ? Level::Fatal
                        : type == QtCriticalMsg ? Level::Error
                        : type == QtWarningMsg  ? Level::Warning
                                                : Level::Debug;
    const bool aboutLayout = text.contains(".qml") || QByteArrayView(context.file).endsWith(".qml");
    const Line line{level, text, level >= Level::Warning && aboutLayout};

    // Qt's loader and network threads report too; the log belongs to the main one.
    auto* application = QCoreApplication::instance();
    // A fatal message is written at once on its own thread: Qt ends the process after this handler
    // returns, so a queued line would be lost.
    if (application && level != Level::Fatal && QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(application, [line] { write(line); });
    else
        write(line);
}

} // namespace

void write(const Line& line)
{
    State& log = state();
    const QByteArray text = Prefixes.at(static_cast<size_t>(line.level)) + line.text.toUtf8() + '\n';
    if (line.level >= log.consoleLevel)
        std::fputs(text.constData(), stderr);
    if (log.file.isOpen())
        log.file.write(text);

    log.history.push_back(line);
    if (log.history.size() > HistoryLimit)
        log.history.pop_front();

    if (!log.raising) {
        const QScopedValueRollback raising(log.raising, true);
        log.written.raise(line);
    }
}

Event<Line>& written()
{
    return state().written;
}

const std::deque<Line>& history()
{
    // This is the live deque: a `write` during a loop over it invalidates the iterators.
    return state().history;
}

bool setFile(const QString& path, QString* error)
{
    QFile& file = state().file;
    // `QFile` must be closed before it gets another name.
    file.close();
    file.setFileName(path);
    // Unbuffered, so that the last lines before a crash are not left behind in memory.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

void setConsoleLevel(Level level)
{
    state().consoleLevel = level;
}

void captureQtMessages()
{
    qInstallMessageHandler(onQtMessage);
}

} // namespace velmo::log
