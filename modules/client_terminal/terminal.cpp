/*
 * Shows log lines and command results in one window, and runs what is typed there. Log lines pass
 * through `addLogLine` and results go straight to `addLine`; both end in a bounded list that
 * `flushLines` draws while the window is visible. Typed text goes from the command field to
 * `executeCommand`, then to the history and the interpreter, whose outcome comes back as a line.
 * The `m_adding` flag is shared by adding and drawing, and shuts out log lines that either of them
 * causes.
 */
#include "client_terminal/terminal.h"

#include "engine/core/application.h"
#include "engine/core/script.h"
#include "engine/ui/palette.h"
#include "gamelib/gamelib.h"

#include <QScopedValueRollback>

VELMO_MODULE(client_terminal, velmo::terminal::Terminal)

namespace velmo::terminal {
namespace {

constexpr size_t MaxLogLines = 128;
constexpr int LongestLine = 4000;
constexpr auto HistoryKey = "terminal-history";
constexpr auto WindowKey = "terminal-window";

/// The plain colours are too dark to read on the terminal's own.
Color readable(const QString& name)
{
    static const std::map<QString, Color> colors{
        {"red", palette::alarm}, {"green", palette::success}, {"blue", palette::accent}};
    return colors.contains(name) ? colors.at(name) : Color(name);
}

} // namespace

void Terminal::init()
{
    m_history = History(settings().list(HistoryKey));
    m_window = scope().clientWindow("terminal", [this](const Widget& window) { wireWindow(window); });
    scope().reopenAfterReload(m_window, "terminal", [this] { show(); });
    m_flushSoon = scope().coalesce([this] { flushLines(); }, 10ms);
    scope().key("Ctrl+T", [this] { toggle(); });

    // Lines logged before this module started are replayed only while the application is starting.
    // On a later reload the kept lines already hold them, and a replay would show them twice.
    if (!client().application().isRunning())
        std::ranges::for_each(log::history(), [this](const log::Line& line) { addLogLine(line); });
    m_log = scope().on(log::written(), [this](const log::Line& line) { addLogLine(line); });
}

void Terminal::terminate()
{
    // The history is saved before the window is looked at, because it is there even when the
    // window is not.
    settings().setList(HistoryKey, m_history.entries());
    if (!m_window.exists())
        return;
    const Widget window = m_window.widget();
    const QRect floating = window.get("floating").toRect();
    settings().setPoint({WindowKey, "pos"}, floating.topLeft());
    settings().setSize({WindowKey, "size"}, floating.size());
    settings().set({WindowKey, "poped"}, window.get("poped").toBool());
}

void Terminal::wireWindow(const Widget& window)
{
    const QSize screen = ui().root().size();
    // Without saved settings a 1920 by 1080 screen gives a window of 768 by 270.
    const QSize size = settings().size({WindowKey, "size"}, {int(screen.width() / 2.5), screen.height() / 4});
    window.set("floating", QRect(settings().point({WindowKey, "pos"}, {0, screen.height()}), size));
    window.set("poped", settings().boolean({WindowKey, "poped"})).onDoubleClick([this] { popWindow(); });
    wireCommandLine(window["commandTextEdit"]);
}

void Terminal::wireCommandLine(const Widget& field)
{
    // In a text of several lines the walk does nothing and returns false, so a draft is not
    // replaced by an old command.
    const auto walk = [this, field](int steps) {
        const bool singleLine = !field.text().contains(u'\n');
        if (singleLine)
            setCommand(m_history.walk(steps));
        return singleLine;
    };
    scope().key(
        field, "Up", [walk] { return walk(1); }, KeyPhase::Press);
    scope().key(
        field, "Down", [walk] { return walk(-1); }, KeyPhase::Press);
    scope().key(field, "Tab", [this] { complete(); });
    scope().key(field, "Shift+Enter", [this, field] { setCommand(field.text() + u'\n'); });
    scope().key(field, "Ctrl+C", [field, output = m_window["terminalSelectText"]] {
        // The output is copied only when the command field has no selection of its own.
        const bool fromOutput = field.get("selectedText") == "" && output.get("selectedText") != "";
        if (fromOutput)
            output.call("copy");
        return fromOutput;
    });
    field.onEnter([this, field] {
        // The text is taken before the field is cleared, and the field is already empty when the
        // command runs.
        const QString line = field.text();
        setCommand({});
        executeCommand(line);
    });
}

void Terminal::setCommand(const QString& text) const
{
    // The cursor goes to the end so that typing continues there, and because `complete` reads just
    // the text before the cursor.
    m_window["commandTextEdit"].setText(text).set("cursorPosition", text.size());
}

void Terminal::show()
{
    // The window must be visible first, since `flushLines` returns at once for a hidden one.
    m_window.show();
    flushLines();
}

void Terminal::popWindow()
{
    m_window.widget().set("poped", !m_window.widget().get("poped").toBool());
}

std::deque<Terminal::Line>& Terminal::terminalLines() const
{
    return lib().keptForRun<std::deque<Line>>();
}

void Terminal::addLogLine(const log::Line& line)
{
    // Indexed by the log level, so the order must follow that enumeration. A level beyond the
    // fifth makes `at` throw.
    static constexpr std::array Colors{"pink", "white", "yellow", "red", "white"};
    if (m_adding)
        return;
    addLine(line.text, Colors.at(static_cast<size_t>(line.level)));
}

void Terminal::addLine(const QString& text, const QString& color)
{
    // The old value comes back on every way out, so a nested call leaves the flag set for the
    // outer one.
    const QScopedValueRollback adding(m_adding, true);
    auto& lines = terminalLines();
    // The cut comes before the tabs are widened, so a stored line can be longer than
    // `LongestLine`.
    lines.push_back({text.left(LongestLine).replace(u'\t', "    "), color});
    // One line comes in at a time, so dropping one is enough to hold the limit.
    if (lines.size() > MaxLogLines)
        lines.pop_front();
    // While the window is hidden the lines are just stored, and `show` draws them later.
    if (m_window.isVisible())
        m_flushSoon();
}

void Terminal::flushLines()
{
    if (!m_window.isVisible())
        return;
    const QScopedValueRollback adding(m_adding, true);
    QStringList texts;
    // A copy, because drawing may log.
    m_window["terminalBuffer"].fill("TerminalLabel", std::deque(terminalLines()),
                                    [&](const Widget& label, const Line& line) {
                                        label.setText(line.text).setColor(readable(line.color));
                                        texts << line.text;
                                    });
    // The same lines again as one text, which is what Ctrl+C copies from.
    m_window["terminalSelectText"].setText(texts.join(u'\n'));
    // Laying out comes first, so that the end of the scroll area takes in the new labels.
    m_window["terminalScroll"].layOut().call("scrollToEnd");
}

void Terminal::clear()
{
    terminalLines().clear();
    flushLines();
}

Interpreter& Terminal::interpreter()
{
    // Built on first use and then kept, with the command names as they were at that moment.
    return m_interpreter ? *m_interpreter : m_interpreter.emplace(client().script().engine(), m_commands.names());
}

void Terminal::executeCommand(const QString& line)
{
    if (QString(line).remove(u'\n').isEmpty())
        return;
    // The echo comes before the run, so the command stands above its own output. It also enters
    // the history before its outcome is known, so a failed command can be called back and
    // corrected.
    addLine("> " + line);
    m_history.add(line);
    if (const auto outcome = interpreter().run(line); outcome.text)
        addLine(*outcome.text, outcome.failed ? "red" : "white");
}

void Terminal::complete()
{
    const Widget field = m_window["commandTextEdit"];
    const QString beginning = field.text().left(field.get("cursorPosition").toInt());
    const QStringList matches = beginning.isEmpty() ? QStringList() : interpreter().completions(beginning);
    // With `reload` and `rename` as the matches, typing `r` gives `re`. A single match is filled
    // in whole.
    if (!matches.isEmpty())
        setCommand(commonBeginning(matches));
    // Several matches are listed through the log, so they reach this window by way of the `m_log`
    // subscription and are not shown after `disable`.
    if (matches.size() > 1) {
        log::info(">> %s", beginning);
        for (const QString& match : matches)
            log::info("%s", match);
    }
}

} // namespace velmo::terminal
