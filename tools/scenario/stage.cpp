#include "tools/scenario/stage.h"

#include "engine/core/application.h"
#include "init/start_up.h"
#include "tools/scenario/steps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

namespace velmo::scenario {
namespace {

constexpr QSize DesktopSize{1020, 644};
constexpr QSize PhoneSize{800, 400};
constexpr int MaxTurns = 200;

} // namespace

Setup Setup::read(const Step& head)
{
    if (head.name != u"scenario" || !head.has(0))
        fail("expected: scenario \"name\"");
    Setup setup;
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
    m_logWatch = log::written().subscribe([this](const log::Line& line) {
        m_logged << line.text;
        if (line.fault)
            m_faults << line.text;
    });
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
        std::make_unique<Client>(m_scheduler, Client::Options{.native = m_setup.phone ? phoneHooks() : NativeHooks(),
                                                              .modules = linkedModules(),
                                                              .sound = Audio::Output::None});
    Application& application = m_client->application();
    m_standIns.push_back(application.exit.wrap([this](const auto&) { m_exited = true; }));
    m_standIns.push_back(application.openUrl.wrap([this](const auto&, const QString& url) { m_openedUrls << url; }));
    if (!startUp(*m_client, m_userDirectory.path()))
        fail("the data package is missing");

    QWindow& window = ui().window();
    window.setMinimumSize({});
    window.resize(m_setup.phone ? PhoneSize : DesktopSize);
    window.setVisible(true);
    window.requestActivate();
    const QDeadlineTimer deadline(10s);
    while (!window.isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    settle();
    application.start();
    settle();
}

void Stage::stop()
{
    m_client.reset();
    m_standIns.clear();
    m_exited = false;
}

void Stage::restart()
{
    stop();
    start();
}

void Stage::run(const Step& step)
{
    const StepFunction* function = findStep(step.name);
    if (!function)
        fail("unknown step");
    try {
        (*function)(*this, step);
    } catch (const script::StepError&) {
        // A fault is the likelier cause of the two.
        throwOnFault();
        throw;
    }
    settle();
    throwOnFault();
}

void Stage::run(const QString& lines)
{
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

void Stage::throwOnFault()
{
    if (!m_faults.isEmpty())
        fail("%s", std::exchange(m_faults, {}).join("\n    "));
}

void Stage::settle()
{
    // Twice, because a layout may put off part of its work to the turn after a frame.
    for (int frame = 0; frame < 2; ++frame) {
        int turns = 0;
        do {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (++turns > MaxTurns)
                fail("the client never comes to rest");
        } while (m_scheduler.runDue());
        ui().settle();
    }
}

void Stage::wait(Millis duration)
{
    m_scheduler.advance(duration);
}

} // namespace velmo::scenario
