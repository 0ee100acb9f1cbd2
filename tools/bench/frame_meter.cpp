/*
 * Prints figures and times the frames of a window. A FrameMeter restarts one clock at each update
 * request, notes how far it has run at the window's afterAnimating and frameSwapped signals, and
 * reduces the samples to medians on demand.
 */
#include "tools/bench/frame_meter.h"

#include "engine/core/format.h"

#include <QEventLoop>
#include <QQuickWindow>

#include <cstdio>

namespace velmo::bench {

void print(const char* name, double value, const QString& remark)
{
    std::puts(qUtf8Printable(format("%s %.2f %s", name, value, remark).trimmed()));
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    if (values.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values: 1, 2, 3, 10 gives index 2, so
    // 3.
    return values[values.size() / 2];
}

double millisSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void runFor(Millis duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

FrameMeter::FrameMeter(QQuickWindow& window)
{
    m_age.start();
    m_frame.start();
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::afterAnimating, this, [this] { m_layouts.push_back(millisSince(m_frame)); });
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { m_frames.push_back(millisSince(m_frame)); });
}

bool FrameMeter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        m_frame.start();
    // False passes the event on to the window, which still has to draw the frame.
    return false;
}

} // namespace velmo::bench
