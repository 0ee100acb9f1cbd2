#pragma once

#include "engine/ui/widget.h"

#include <memory>

namespace velmo {

/// One drag, from the pointer leaving its press to its release. Destroying it cancels the drag.
class DragSession {
public:
    /// Null when nothing under the press can be dragged.
    static std::unique_ptr<DragSession> begin(Ui& ui, const Widget& pressed, const MouseEvent& press);

    DragSession(Ui& ui, Drag drag);
    ~DragSession();

    void moveTo(const MouseEvent& event);
    void drop(const MouseEvent& event);

private:
    void hoverOver(const Widget& receiver);

    Ui& m_ui;
    Drag m_drag;
    /// What the source moves, when it is a handle, and where on it the pointer holds it.
    Widget m_moved;
    QPoint m_grip;
    Widget m_receiver;
    Subscription m_cursor;
};

} // namespace velmo
