/*
 * Keeps a client and the sandbox server it talks to in one process, and plays a scenario's steps
 * against the pair. Both run on one scheduler, so wait() moves time on for the two together. Each
 * step takes the same path through run(): messages are exchanged, values filled in, the step
 * carried out by its function or by the server's rules, and the client brought to rest before the
 * next. Faults written to the log are gathered on the way and thrown at set points. A restart
 * replaces the client and keeps the sandbox.
 */
#include "tools/scenario/stage.h"

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "init/start_up.h"
#include "tools/sandbox/local_client.h"
#include "tools/scenario/steps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QWindow>

namespace velmo::scenario {
namespace {

constexpr QSize DesktopSize{1020, 644};
constexpr QSize PhoneSize{800, 400};
constexpr int MaxTurns = 200;
constexpr Millis WarmUpSlice = 50ms;

} // namespace

void prepareTestProcess()
{
    prepareProcess();
    log::setConsoleLevel(qEnvironmentVariableIsSet("VELMO_VERBOSE") ? log::Level::Debug : log::Level::Fatal);
    // Qt reads these when the application object is made, so this function must run before that,
    // as play() sees to.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
}

Setup Setup::read(const Step& head)
{
    if (head.name != u"scenario" || !head.has(0))
        fail("expected: scenario \"name\"");
    Setup setup;
    // Each word leads to the flag it sets: `scenario "shop" phone sandbox` sets two and leaves
    // `offline` as it was.
    const std::map<QString, bool*> words{
        {"offline", &setup.offline}, {"phone", &setup.phone}, {"sandbox", &setup.sandbox}};
    for (size_t index = 1; head.has(index); ++index) {
        if (!words.contains(head.text(index)))
            fail("unknown word '%s'", head.text(index));
        *words.at(head.text(index)) = true;
    }
    return setup;
}

Stage::Stage(Setup setup) : m_setup(setup)
{
    // Subscribed before the sandbox and the client exist, so that faults in their start are caught
    // too. They are only gathered here, as an exception would pass through whatever code was
    // writing to the log.
    m_logWatch = log::written().subscribe([this](const log::Line& line) {
        m_logged << line.text;
        if (line.fault)
            m_faults << line.text;
    });
    // Made here and not in start(), so that the server's world outlives a restart of the client.
    m_sandbox = std::make_unique<sandbox::Sandbox>(m_scheduler, sandbox::Sandbox::Options{.town = setup.sandbox});
    start();
    throwOnFault();
}

Stage::~Stage()
{
    stop();
}

void Stage::start()
{
    m_client =
        std::make_unique<Client>(m_scheduler, Client::Options{.config = m_sandbox->clientConfig(),
                                                              .native = m_setup.phone ? phoneHooks() : NativeHooks(),
                                                              .modules = linkedModules(),
                                                              .sound = Audio::Output::None});
    Application& application = m_client->application();
    // These note the call instead of carrying it out: the client's exit must not end the test
    // process, nor a link open a browser.
    m_standIns.push_back(application.exit.wrap([this](const auto&) { m_exited = true; }));
    m_standIns.push_back(application.openUrl.wrap([this](const auto&, const QString& url) { m_openedUrls << url; }));
    // The desktop is the scenario's own, and its dialogs wait for a step to answer them.
    m_standIns.push_back(application.chooseFolder.wrap(
        [this](const auto&, const QString& title, const QString& start, const Application::FolderAnswer& answer) {
            m_folderDialogs.push_back({title, start, answer});
        }));
    m_standIns.push_back(application.desktopFolder.wrap([this](const auto&) {
        QDir().mkpath(userPath("Desktop"));
        return userPath("Desktop");
    }));
    if (!startUp(*m_client, m_userDirectory.path()))
        fail("the data package is missing");
    finishStartUp(*m_client);

    QWindow& window = ui().window();
    // Lifted first, or a minimum above the phone's 800 x 400 would keep the window larger.
    window.setMinimumSize({});
    window.resize(m_setup.phone ? PhoneSize : DesktopSize);
    window.setVisible(true);
    window.requestActivate();
    // This is real time, not the scheduler's. A window still not exposed after it is no failure,
    // and the start goes on.
    const QDeadlineTimer deadline(10s);
    while (!window.isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    settle();
    application.start();
    settle();
    // As a player's login window would, whose first seconds pass in typing.
    for (int frame = 0; ui().isWarmingUp(); ++frame) {
        // Gives up after 201 slices of 50 ms, about 10 seconds of the scheduler's time.
        if (frame > MaxTurns)
            fail("the window never stops warming up");
        wait(WarmUpSlice);
        settle();
    }
    if (!m_setup.offline)
        logIn();
    // The first step finds an empty log, without the requests of the start and its login. Those of
    // a later `login` step stay, marked by logIn().
    m_sandbox->requests().entries.clear();
}

void Stage::logIn(const QString& character)
{
    if (game().isOnline())
        fail("the player is already online");
    auto& requests = m_sandbox->requests().entries;
    // Emptied first, so that what the log holds afterwards belongs to this login and can be marked
    // as such.
    requests.clear();
    game().loginWorld(sandbox::prepareLogin(game(), *m_sandbox, character));
    settle();
    throwOnFault();
    if (!game().isOnline())
        fail("the login did not succeed");
    for (auto& request : requests)
        request.whileLoggingIn = true;
}

sandbox::World& Stage::world()
{
    if (!game().isOnline())
        fail("the player is not online");
    return m_sandbox->world();
}

QString Stage::userPath(const QString& path) const
{
    return QDir::isAbsolutePath(path) ? path : QDir::cleanPath(m_userDirectory.path() + u'/' + path);
}

void Stage::stop()
{
    m_folderDialogs.clear();
    m_client.reset();
    m_standIns.clear();
    m_exited = false;
}

void Stage::restart()
{
    stop();
    start();
}

void Stage::run(const Step& written)
{
    // A unit test may have made requests since the last step.
    exchangeMessages();
    // A function found here takes precedence over a server step of the same name.
    const StepFunction* function = findStep(written.name);
    // Filled in just before the step runs, so the values include what earlier steps have changed.
    const Step step = withSheet(written);
    try {
        if (function)
            (*function)(*this, step);
        else
            runServerStep(step);
    } catch (const script::StepError& error) {
        // A fault is the likelier cause of the two.
        throwOnFault();
        // When nothing was filled in, the written step already tells all; otherwise the message
        // also gives the values it was read with.
        if (step.args == written.args)
            throw;
        QStringList values;
        // A JSON document cannot be made from a lone value, so it is put in an array and the
        // brackets are cut off: 5 becomes [5], then 5 again.
        for (const QJsonValue& value : step.args)
            values << QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
                          .sliced(1)
                          .chopped(1);
        fail("%s (read as: %s %s)", error.what(), step.name, values.join(u' '));
    }
    settle();
    throwOnFault();
}

void Stage::run(const QString& lines)
{
    // Each line is parsed by itself, so a step comes out as the head of its block, and running the
    // heads is enough.
    for (const QString& line : lines.split(u'\n')) {
        for (const script::Block& block : script::parse(line.trimmed(), {})) {
            try {
                run(block.head);
            } catch (const script::StepError& error) {
                fail("%s: %s", block.head.source, error.what());
            }
        }
    }
}

Step Stage::withSheet(Step step) const
{
    // "${gold:.}" groups the digits as the game's windows do, "25.220"; "${gold:,}" with commas.
    static const QRegularExpression grouped(QStringLiteral("\\$\\{(\\w+):([.,])\\}"));
    for (QJsonValue& value : step.args) {
        if (!value.isString())
            continue;
        const QString text = value.toString();
        QString result;
        qsizetype copied = 0;
        for (const QRegularExpressionMatch& match : grouped.globalMatch(text)) {
            // With gold at 25220, "has ${gold:.} coins" is built from "has ", the figure 25220
            // grouped as "25.220", and " coins". The plain stretches go through withValues() on
            // their own, so the grouped figure is not read again.
            result += sandbox::withValues(text.sliced(copied, match.capturedStart() - copied), m_sandbox->variables());
            const QString figure = sandbox::withValues("${" + match.captured(1) + "}", m_sandbox->variables());
            result += groupDigits(figure, match.captured(2));
            copied = match.capturedEnd();
        }
        value = result + sandbox::withValues(text.sliced(copied), m_sandbox->variables());
    }
    return step;
}

void Stage::runServerStep(const Step& step)
{
    // Asked before world(), which fails when the player is offline, so that a misspelt step is
    // reported as unknown.
    if (!m_sandbox->world().rules().hasStep(step.name))
        fail("unknown step");
    world().rules().run(step);
}

void Stage::exchangeMessages()
{
    sandbox::exchangeMessages([this] { return m_client->http().pendingCount() > 0; });
}

void Stage::throwOnFault()
{
    // The list is emptied as it is thrown, so that a fault is not reported a second time by a
    // later check.
    if (!m_faults.isEmpty())
        fail("%s", std::exchange(m_faults, {}).join("\n    "));
}

void Stage::settle()
{
    // Counted over all frames together, so that work which keeps coming back fails at turn 201
    // instead of hanging.
    int turns = 0;
    // Twice, because a layout may put off part of its work to the turn after a frame.
    for (int frame = 0; frame < 2 || !Connection::allQuiet(); ++frame) {
        do {
            QCoreApplication::processEvents();
            exchangeMessages();
            // Without a running event loop, processEvents() leaves objects handed to deleteLater()
            // alive, so their deletion is asked for by name.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (++turns > MaxTurns)
                fail("the client never comes to rest");
        } while (m_scheduler.runDue());
        ui().settle();
    }
}

void Stage::wait(Millis duration)
{
    // In slices, so that what one side sends on the way reaches the other about when it would.
    const Millis slice = std::clamp<Millis>(duration / 200, 10ms, 1s);
    // The last slice is cut to what is left, so the total is exact: 10 s pass in 200 slices of 50
    // ms, and 35 ms in 10, 10, 10 and 5.
    for (Millis left = duration; left > 0ms; left -= slice) {
        m_scheduler.advance(std::min(left, slice));
        exchangeMessages();
    }
}

} // namespace velmo::scenario
