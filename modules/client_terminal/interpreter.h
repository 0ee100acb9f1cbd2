#pragma once

#include <QStringList>

#include <optional>

class QJSEngine;

namespace velmo::terminal {

/// Runs typed lines as JavaScript inside the global `commandEnv`, whose functions can also be called as
/// `name word word`.
class Interpreter {
public:
    struct Outcome {
        /// Nothing when there is nothing to print.
        std::optional<QString> text;
        bool failed = false;
    };

    /// Each of `commands` becomes a function that calls the terminal's `runCommand`.
    Interpreter(QJSEngine& engine, const QStringList& commands);
    ~Interpreter();

    Outcome run(const QString& line);
    /// The globals and commands that begin so.
    QStringList completions(const QString& beginning) const;

private:
    QJSEngine& m_engine;
};

} // namespace velmo::terminal
