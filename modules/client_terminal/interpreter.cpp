/*
 * Turns a typed line into JavaScript and evaluates it with the terminal's commands in scope. The
 * constructor publishes one function for each command in a global object. `run` rewrites the short
 * forms, checks the syntax and then evaluates, reporting each kind of failure with its own
 * message. Completion reads the same global object, so it offers commands beside the engine's
 * globals.
 */
#include "client_terminal/interpreter.h"

#include <QJSEngine>
#include <QRegularExpression>

namespace velmo::terminal {
namespace {

// The object has no prototype, so a word such as `toString` is not mistaken for a command.
// Arguments become strings because `runCommand` takes a string list.
constexpr auto MakeCommands = R"((function (names) {
    const commands = Object.create(null);
    for (const name of names)
        commands[name] = (...words) => modules.client_terminal.runCommand(name, words.map(String));
    return commands;
}))";

/// The compiler's complaint about a text, which it does not run.
constexpr auto CheckSyntax = R"((function (text) {
    try { new Function(text + "\n"); } catch (error) { return error.message; }
}))";

} // namespace

Interpreter::Interpreter(QJSEngine& engine, const QStringList& commands) : m_engine(engine)
{
    engine.globalObject().setProperty("commandEnv",
                                      engine.evaluate(MakeCommands).call({engine.toScriptValue(commands)}));
}

Interpreter::~Interpreter()
{
    // The engine is only borrowed and outlives this object, so the global is taken out again.
    m_engine.globalObject().deleteProperty("commandEnv");
}

Interpreter::Outcome Interpreter::run(const QString& line)
{
    // The rest may not begin with `(` or `=`, which leaves `f (1)` and `x = 2` as JavaScript.
    // Excluding whitespace there as well stops the match from giving back a space to get past that
    // rule.
    static const QRegularExpression commandForm(R"(\A\s*([A-Za-z_]\w*)(\s+[^(=\s].*)?\s*\z)",
                                                QRegularExpression::DotMatchesEverythingOption);
    // The line break keeps a trailing `//` comment from swallowing the closing bracket.
    QString script = line.startsWith(u'=') ? "print(" + line.mid(1) + "\n)" : line;

    if (const auto match = commandForm.match(script); match.hasMatch()) {
        const QString word = match.captured(1);
        const QJSValue command = m_engine.globalObject().property("commandEnv").property(word);
        // Any run of whitespace parts two words, and quotation marks do not hold words together.
        const QStringList words = match.captured(2).simplified().split(u' ', Qt::SkipEmptyParts);
        if (command.isCallable()) {
            // JSON escapes quotes and backslashes, so `zoom in 2` becomes `zoom(...["in","2"])`
            // and no word is read as code.
            const QJSValue quoted = m_engine.evaluate("JSON.stringify").call({m_engine.toScriptValue(words)});
            script = word + "(..." + quoted.toString() + ")";
        } else if (words.isEmpty() && command.isUndefined() && m_engine.evaluate(word).isError()) {
            // A lone word reaches this only if it is no command and evaluating it fails. A known
            // global goes on and is printed like any expression.
            return {"ERROR: command not found", true};
        }
    }

    if (const QJSValue complaint = m_engine.evaluate(CheckSyntax).call({script}); !complaint.isUndefined())
        return {"ERROR: incorrect JavaScript syntax: " + complaint.toString(), true};
    QStringList trace;
    // `with` lets commands be called by their bare names. The line break protects the closing
    // brace from a trailing comment.
    const QJSValue result = m_engine.evaluate("with (commandEnv) {" + script + "\n}", "terminal", 1, &trace);
    // The trace is filled only when something was thrown, so a script that merely yields an error
    // object does not count as failed.
    if (!trace.isEmpty())
        return {"ERROR: command failed: " + result.toString(), true};
    return result.isUndefined() ? Outcome() : Outcome{result.toString()};
}

QStringList Interpreter::completions(const QString& beginning) const
{
    // Built-in globals are not enumerable, so `Object.keys` would miss them on the global object.
    const QJSValue list = m_engine.evaluate("Object.getOwnPropertyNames(this).concat(Object.keys(commandEnv))");
    QStringList names = list.toVariant().toStringList();
    names.removeIf([&](const QString& name) { return !name.startsWith(beginning); });
    names.removeDuplicates();
    return names;
}

} // namespace velmo::terminal
