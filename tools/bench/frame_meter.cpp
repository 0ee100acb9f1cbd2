#include "tools/bench/frame_meter.h"

#include <QEventLoop>
#include <QQuickWindow>

namespace velmo::bench {

double median(std::vector<double> values)
{
    if (values.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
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
    return false;
}

} // namespace velmo::bench
