/*
 * Blinks a widget with two timers, one toggling it each period and the other calling stop after
 * the duration.
 */
#include "gamelib/blinker.h"

#include "gamelib/module.h"

namespace velmo {

void Blinker::start(const Widget& widget, Millis period, Millis duration)
{
    // Switches the former widget off before it is replaced.
    stop();
    m_widget = widget;
    m_widget.setOn(true);
    m_tick = m_module.scope().every(period, [this] { m_widget.setOn(!m_widget.isOn()); });
    m_end = m_module.scope().after(duration, [this] { stop(); });
}

void Blinker::stop()
{
    m_tick.cancel();
    m_end.cancel();
    m_widget.setOn(false);
}

} // namespace velmo
