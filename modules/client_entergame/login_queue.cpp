#include "client_entergame/login_queue.h"

namespace velmo::entergame {

LoginQueue::LoginQueue(Module& module, Action resend, Action cancel)
    : m_module(module), m_resend(std::move(resend)), m_cancel(std::move(cancel))
{}

void LoginQueue::open(const QString& message, std::chrono::seconds wait)
{
    close();
    m_window = m_module.scope().create("waitinglist", m_module.ui().root()).onClose(m_cancel);
    m_window["infoLabel"].setText(message);
    m_window["buttonCancel"].onClick(m_cancel);
    m_window.present().layOut();

    m_start = m_module.scheduler().now();
    m_wait = wait;
    redraw();
    // One step for each pixel of the bar, but the seconds must not stand still either.
    const Millis step = std::clamp<Millis>(m_wait / std::max(m_window["progressBar"].width(), 1), 1ms, 1s);
    m_redrawTimer = m_module.scope().every(step, [this] { redraw(); });
    m_resendTimer = m_module.scope().after(m_wait, [this] {
        close();
        m_resend();
    });
}

void LoginQueue::close()
{
    m_window.destroy();
    m_redrawTimer.cancel();
    m_resendTimer.cancel();
}

void LoginQueue::redraw()
{
    const Millis waited = std::min(m_module.scheduler().now() - m_start, m_wait);
    const auto secondsLeft = std::chrono::round<std::chrono::seconds>(m_wait - waited).count();
    m_window["progressBar"].setRatio(m_wait == 0ms ? 1 : ratio(double(waited.count()), double(m_wait.count())));
    m_window["timeLabel"].setText(m_module.tr("Trying to reconnect in %s seconds.", QString::number(secondsLeft)));
}

} // namespace velmo::entergame
