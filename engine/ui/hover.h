#pragma once

#include "engine/core/scheduler.h"
#include "engine/ui/widget.h"

namespace velmo {

/// What follows from the pointer resting on a widget: its hovered look, its cursor and its tooltip.
class Hover {
public:
    explicit Hover(Ui& ui) : m_ui(ui) {}

    void moveTo(const Widget& target, QPoint position);
    void hideTooltip();

private:
    void showTooltip();

    Ui& m_ui;
    /// The target and its parents.
    std::vector<Widget> m_hovered;
    QPoint m_position;
    Widget m_tooltipOwner;
    Timer m_tooltipTimer;
    Subscription m_tooltip;
};

} // namespace velmo
