#include "engine/ui/hover.h"

#include "engine/ui/cursors.h"
#include "engine/ui/mouse.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"

namespace velmo {
namespace {

constexpr Millis TooltipDelay = 250ms;

void setHovered(const Widget& widget, bool hovered)
{
    WidgetState* state = WidgetState::find(widget);
    if (state && state->hovered != hovered) {
        state->setProperty("hovered", hovered);
        runHandler(widget, &WidgetState::onHover, hovered);
    }
}

/// Whether the area covers part of a window that lies over part of the owner: the owner peeks out from under it, and
/// what is written about the owner must not hide the window's own buttons.
bool coversWindowOver(const Mouse& mouse, const Widget& owner, const Widget& tooltip, const QRect& area)
{
    const QRect ownerRect = owner.rect();
    for (int i = 0; i < 9; ++i) {
        const QPoint point(area.left() + area.width() * (i % 3) / 2, area.top() + area.height() * (i / 3) / 2);
        const Widget window = WidgetState::nearest(mouse.widgetAt(point, tooltip),
                                                   [](const WidgetState& state) { return state.isWindow; });
        if (!window || window.contains(owner))
            continue;
        const QRect shared = window.rect() & ownerRect;
        if (!shared.isEmpty() && window.contains(mouse.widgetAt(shared.center(), tooltip)))
            return true;
    }
    return false;
}

} // namespace

void Hover::moveTo(const Widget& target, QPoint position)
{
    m_position = position;
    std::vector<Widget> hovered;
    for (QQuickItem* item = target.item(); item; item = item->parentItem())
        hovered.emplace_back(item);
    for (const Widget& widget : std::exchange(m_hovered, hovered)) {
        if (!widget.contains(target))
            setHovered(widget, false);
    }
    for (const Widget& widget : hovered)
        setHovered(widget, true);

    const WidgetState* state = WidgetState::find(target);
    m_ui.cursors().setHoverShape(state && target.isEnabled() ? state->cursor : Qt::ArrowCursor);

    const Widget owner =
        WidgetState::nearest(target, [](const WidgetState& state) { return !state.tooltip.isEmpty(); });
    if (!owner || owner != m_tooltipOwner) {
        hideTooltip();
        m_tooltipOwner = owner;
        if (owner)
            m_tooltipTimer = m_ui.scheduler().after(TooltipDelay, [this] { showTooltip(); });
    }
}

void Hover::hideTooltip()
{
    m_tooltipTimer.cancel();
    m_tooltip.cancel();
}

void Hover::showTooltip()
{
    if (!m_tooltipOwner.isVisible())
        return;
    const Widget tooltip = m_ui.overlay().add("Tooltip", "tooltip");
    m_tooltip = tooltip.set("pointer", m_position).ownership();
    const auto refresh = [this, tooltip] {
        tooltip.setText(m_tooltipOwner.tooltip());
        const bool covered = !m_tooltipOwner.contains(m_ui.mouse().widgetAt(m_position, tooltip));
        if (!m_tooltipOwner.isVisible() || covered || tooltip.text().isEmpty()) {
            hideTooltip();
            return;
        }
        // Over the pointer where below it would lie across a window that covers the rest of the owner; where both
        // would, it does not show.
        tooltip.set("above", false);
        if (!coversWindowOver(m_ui.mouse(), m_tooltipOwner, tooltip, tooltip.rect()))
            return;
        tooltip.set("above", true);
        if (coversWindowOver(m_ui.mouse(), m_tooltipOwner, tooltip, tooltip.rect()))
            hideTooltip();
    };
    // The owner may change its text, go, or be covered by a window, under a pointer that stays where it is.
    m_tooltipTimer = m_ui.scheduler().every(100ms, refresh);
    refresh();
}

} // namespace velmo
