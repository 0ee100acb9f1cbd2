/*
 * Runs a drag between the source's handlers and those of the widgets under the pointer. Begin
 * finds the source and lets its handler refuse, moveTo follows the pointer, drop offers the drag
 * to receivers, and the destructor makes the closing calls. They share one Drag value, so later
 * handlers see what earlier steps wrote in it.
 */
#include "engine/ui/drag_session.h"

#include "engine/ui/cursors.h"
#include "engine/ui/mouse.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"

namespace velmo {
namespace {

Widget receiverAround(const Widget& widget)
{
    return WidgetState::nearest(widget, [](const WidgetState& state) { return bool(state.onDrop); });
}

} // namespace

std::unique_ptr<DragSession> DragSession::begin(Ui& ui, const Widget& pressed, const MouseEvent& press)
{
    const Widget source = WidgetState::nearest(pressed, &WidgetState::isDraggable);
    if (!source.isEnabled())
        return nullptr;
    Drag drag{.source = source, .origin = press.position, .position = press.position, .modifiers = press.modifiers};
    // The handler gets the drag before the session exists, so a cursor that it names there is
    // pushed by the constructor.
    if (WidgetState::of(source)->onDragStart && !runHandler(source, &WidgetState::onDragStart, drag))
        return nullptr;
    return std::make_unique<DragSession>(ui, std::move(drag));
}

DragSession::DragSession(Ui& ui, Drag drag) : m_ui(ui), m_drag(std::move(drag))
{
    if (!m_drag.cursor.isEmpty())
        m_cursor = ui.cursors().push(m_drag.cursor);
    if (WidgetState* state = WidgetState::find(m_drag.source)) {
        m_moved = Widget(state->moves).breakAnchors();
        m_grip = m_drag.origin - m_moved.rect().topLeft();
        Q_EMIT state->dragStarted();
    }
}

DragSession::~DragSession()
{
    hoverOver({});
    m_drag.ghost.destroy();
    if (WidgetState* state = WidgetState::find(m_drag.source))
        Q_EMIT state->dragEnded();
    runHandler(m_drag.source, &WidgetState::onDragEnd, m_drag);
    runHandler(m_moved, &WidgetState::onMoved);
}

void DragSession::moveTo(const MouseEvent& event)
{
    m_drag.position = event.position;
    m_drag.modifiers = event.modifiers;
    // Keeps the held spot under the pointer. Pressed at x 110 on a widget whose left edge is at
    // 100, the grip is 10; with the pointer at 130 the shift is 130 - 10 - 100 = 20.
    m_moved.placeInsideParent(m_moved.position() + event.position - m_grip - m_moved.rect().topLeft());
    m_drag.ghost.setPosition(event.position - QPoint(m_drag.ghost.width(), m_drag.ghost.height()) / 2);
    m_drag.target = m_ui.mouse().widgetAt(event.position, m_moved ? m_moved : m_drag.ghost);
    hoverOver(receiverAround(m_drag.target));

    const QPoint way = event.position - m_drag.origin;
    if (WidgetState* state = WidgetState::find(m_drag.source))
        Q_EMIT state->dragged(way.x(), way.y());
    runHandler(m_drag.source, &WidgetState::onDragMove, m_drag);
}

void DragSession::drop(const MouseEvent& event)
{
    moveTo(event);
    hoverOver({});
    // Climbs outwards until a receiver accepts; a disabled one ends the search. The answer stays
    // in m_drag, where onDragEnd can read it.
    for (Widget receiver = receiverAround(m_drag.target); receiver.isEnabled() && !m_drag.accepted;) {
        m_drag.accepted = runHandler(receiver, &WidgetState::onDrop, m_drag);
        receiver = receiverAround(receiver.parent());
    }
}

void DragSession::hoverOver(const Widget& receiver)
{
    if (receiver == m_receiver)
        return;
    // The old receiver hears false before the new one hears true.
    runHandler(std::exchange(m_receiver, receiver), &WidgetState::onDragHover, m_drag, false);
    runHandler(receiver, &WidgetState::onDragHover, m_drag, true);
}

} // namespace velmo
