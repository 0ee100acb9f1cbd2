#pragma once

#include "client_terminal/commands.h"
#include "client_terminal/history.h"
#include "client_terminal/interpreter.h"
#include "gamelib/module.h"

namespace velmo::terminal {

/// The developer's terminal. It shows the log, and runs whatever is typed into it.
class Terminal : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide() { m_window.hide(); }
    /// Switches between filling the screen and floating.
    Q_INVOKABLE void popWindow();

    Q_INVOKABLE void addLine(const QString& text, const QString& color = "white");
    Q_INVOKABLE void flushLines();
    Q_INVOKABLE void clear();
    /// Stops taking the log's lines.
    Q_INVOKABLE void disable() { m_log.cancel(); }
    /// The terminal has no button on the top bar, so there is none to hide.
    Q_INVOKABLE void hideButton() {}

    Q_INVOKABLE void executeCommand(const QString& line);
    Q_INVOKABLE void runCommand(const QString& name, const QStringList& words) { m_commands.run(name, words); }

private:
    struct Line {
        QString text;
        QString color;
    };

    /// They outlast a reload.
    std::deque<Line>& terminalLines() const;
    void addLogLine(const log::Line& line);
    void wireWindow(const Widget& window);
    void wireCommandLine(const Widget& field);
    void setCommand(const QString& text) const;
    void complete();
    Interpreter& interpreter();

    FeatureWindow m_window;
    Commands m_commands{*this};
    History m_history;
    std::optional<Interpreter> m_interpreter;
    Action m_flushSoon;
    Subscription m_log;
    /// Set while a line is being added or drawn, so that a line logged meanwhile cannot feed itself.
    bool m_adding = false;
};

} // namespace velmo::terminal
