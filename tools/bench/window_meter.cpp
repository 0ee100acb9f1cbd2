/*
 * Times what each scenario step makes the client show. play() labels the step in m_where and
 * restarts the frame clock; texts gather in m_answer until onFrame() takes them at the end of a
 * frame and prints either a new window or the answer that opened none. First openings are kept
 * with their texts, so that repeatFirstAnswers() can raise them again.
 */
#include "tools/bench/window_meter.h"

#include "engine/ui/widget_state.h"
#include "engine/world/game.h"
#include "tools/bench/frame_meter.h"

#include <QFileInfo>
#include <QQuickWindow>

namespace velmo::bench {
namespace {

constexpr Millis WaitSlice = 20ms;

QString nameOf(const Widget& window)
{
    // Cuts the class name at its first underscore: "Panel_QMLTYPE_7" becomes "Panel".
    const QString style = QString(window.item()->metaObject()->className()).section(u'_', 0, 0);
    return window.id().isEmpty() ? style : window.id();
}

} // namespace

WindowMeter::WindowMeter(scenario::Stage& stage)
    : m_stage(stage), m_texts(stage.game().extendedMessage.subscribe(
                          [this](int channel, const QString& text) { onText(channel, text); }, Order::Front)),
      // Entering the game builds the whole screen, whichever step led there.
      m_entering(stage.game().entered.subscribe([this] { m_where.clear(); }, Order::Front))
{
    const auto* window = static_cast<QQuickWindow*>(&stage.ui().window());
    connect(window, &QQuickWindow::afterAnimating, this, [this] { m_answerTime = millisSince(m_sinceAnswer); });
    connect(window, &QQuickWindow::afterFrameEnd, this, &WindowMeter::onFrame);
    m_sinceAnswer.start();
    m_sinceFrame.start();
    // The stage enters the world without drawing it. Its first frames build the whole screen, and would otherwise be
    // counted to whatever the scenario's first step opens.
    m_stage.settle();
    // With m_where still empty this prints nothing, but it marks the windows already on the screen
    // as seen and drops the texts that came so far.
    onFrame();
}

void WindowMeter::play(const script::Step& step)
{
    if (step.name == u"screenshot")
        return;
    // These build the whole screen, which is neither one window nor one answer.
    const bool rebuilds = step.name == u"login" || step.name == u"reload";
    m_where = rebuilds ? QString() : format("%s:%d", QFileInfo(step.file).fileName(), step.line);
    m_sinceFrame.start();
    if (step.name == u"wait")
        wait(Millis(step.number(0)));
    else
        m_stage.run(step);
}

void WindowMeter::wait(Millis duration)
{
    // Waiting in slices keeps idle time out of the figures, since the frame clock restarts with
    // each one. A wait of 50 ms runs as 20, 20 and 10.
    for (Millis left = duration; left > 0ms; left -= WaitSlice) {
        m_sinceFrame.start();
        m_stage.wait(std::min(left, WaitSlice));
        if (!m_answer.empty() || left <= WaitSlice)
            m_stage.settle();
    }
}

void WindowMeter::repeatFirstAnswers()
{
    // The list is emptied before the loop, because a raised text can lead to onFrame(), which
    // appends to m_openings.
    for (const Opening& opening : std::exchange(m_openings, {})) {
        if (!opening.window.isVisible())
            continue;
        m_where = opening.where + " again";
        for (const auto& [channel, text] : opening.answer)
            m_stage.game().extendedMessage.raise(channel, text);
        m_stage.settle();
    }
}

void WindowMeter::onText(int channel, const QString& text)
{
    // Only the first text of an answer starts the clock; later ones before the same frame join it.
    if (m_answer.empty())
        m_sinceAnswer.start();
    m_answer.emplace_back(channel, text);
}

void WindowMeter::onFrame()
{
    const double elapsed = millisSince(m_sinceFrame);
    const Answer answer = std::exchange(m_answer, {});
    std::vector<Widget> opened;
    findNewWindows(m_stage.ui().root().parent(), opened);
    if (!m_where.isEmpty() && !opened.empty()) {
        print("open_ms", elapsed, format("%s (%s)", nameOf(opened.front()), m_where));
        m_openings.push_back({opened.front(), answer, m_where});
    } else if (!m_where.isEmpty() && !answer.empty()) {
        const auto& [channel, text] = answer.front();
        print("message_ms", m_answerTime, format("%d \"%s\" (%s)", channel, text.left(16).simplified(), m_where));
    }
    m_sinceFrame.start();
}

void WindowMeter::findNewWindows(const Widget& widget, std::vector<Widget>& found)
{
    if (!widget.isVisible())
        return;
    const WidgetState* state = WidgetState::find(widget);
    // The insert comes last so that only visible windows enter m_seen. A second window of the same
    // name fails it and is not reported.
    if (state && (state->isWindow || widget.has("minimized")) && m_seen.insert(nameOf(widget)).second)
        found.push_back(widget);
    for (QQuickItem* child : widget.item()->childItems())
        findNewWindows(Widget(child), found);
}

} // namespace velmo::bench
