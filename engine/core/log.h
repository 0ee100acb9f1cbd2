#pragma once

#include "engine/core/event.h"
#include "engine/core/format.h"

#include <deque>

/// The process's log. Outside text goes in as an argument, never as the pattern.
namespace velmo::log {

enum class Level { Debug, Info, Warning, Error, Fatal };

struct Line {
    Level level = Level::Info;
    QString text;
    /// The line reports a mistake in our own code or layouts, not in its input. It fails a scenario.
    bool fault = false;
};

void write(const Line& line);

/// Raised for every line, except those written by its own handlers.
Event<Line>& written();
/// The newest lines, for a reader that comes late.
const std::deque<Line>& history();

/// Lines from now on also go to this file, which starts empty. False, with the reason in `error`, when it cannot be
/// written; lines then go to no file.
bool setFile(const QString& path, QString* error = nullptr);
/// Lines below this level stay off the standard error stream.
void setConsoleLevel(Level level);
/// Routes Qt's own messages here; those about layouts count as faults.
void captureQtMessages();

template<typename... Args>
void debug(const QString& pattern, const Args&... args)
{
    write({Level::Debug, format(pattern, args...)});
}

template<typename... Args>
void info(const QString& pattern, const Args&... args)
{
    write({Level::Info, format(pattern, args...)});
}

template<typename... Args>
void warning(const QString& pattern, const Args&... args)
{
    write({Level::Warning, format(pattern, args...)});
}

template<typename... Args>
void error(const QString& pattern, const Args&... args)
{
    write({Level::Error, format(pattern, args...)});
}

/// Only writes; it is for the caller to stop.
template<typename... Args>
void fatal(const QString& pattern, const Args&... args)
{
    write({Level::Fatal, format(pattern, args...)});
}

template<typename... Args>
void fault(const QString& pattern, const Args&... args)
{
    write({Level::Warning, format(pattern, args...), true});
}

} // namespace velmo::log
