#pragma once

#include "engine/core/scheduler.h"

#include <QObject>

class QQuickWindow;

namespace velmo::bench {

/// Prints a `name value` line; the remark follows the value.
void print(const char* name, double value, const QString& remark = {});
double median(std::vector<double> values);
double millisSince(const QElapsedTimer& timer);
void runFor(Millis duration);

/// Times the frames of a window while it lives.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(QQuickWindow& window);

    /// In milliseconds, from the start of a frame until its widgets are laid out, and until it is on the screen.
    double layoutTime() const { return median(m_layouts); }
    double frameTime() const { return median(m_frames); }
    double fps() const { return 1000 * double(m_frames.size()) / millisSince(m_age); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer m_age;
    QElapsedTimer m_frame;
    std::vector<double> m_layouts;
    std::vector<double> m_frames;
};

} // namespace velmo::bench
