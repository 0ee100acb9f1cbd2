#pragma once

#include "tools/scenario/stage.h"

#include <QElapsedTimer>

#include <set>

namespace velmo::bench {

/// Plays steps, and prints an `open_ms` line for each window that shows for the first time, and a `message_ms` line for
/// each answer of the server that opens none.
class WindowMeter : public QObject {
public:
    explicit WindowMeter(scenario::Stage& stage);

    void play(const script::Step& step);
    /// Delivers the answers that opened windows once more, for the windows that are still open.
    void repeatFirstAnswers();

private:
    /// The channel texts that arrive between two frames.
    using Answer = std::vector<std::pair<int, QString>>;
    struct Opening {
        Widget window;
        Answer answer;
        QString where;
    };

    void wait(Millis duration);
    void onText(int channel, const QString& text);
    void onFrame();
    /// The visible windows of kinds that have not been seen yet.
    void findNewWindows(const Widget& widget, std::vector<Widget>& found);

    scenario::Stage& m_stage;
    Subscription m_texts;
    Subscription m_entering;
    /// Empty while nothing is being measured.
    QString m_where;
    QElapsedTimer m_sinceFrame;
    QElapsedTimer m_sinceAnswer;
    Answer m_answer;
    double m_answerTime = 0;
    std::set<QString> m_seen;
    std::vector<Opening> m_openings;
};

} // namespace velmo::bench
