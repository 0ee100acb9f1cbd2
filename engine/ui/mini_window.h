#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace velmo {

/// A window of the style `MiniWindow`, which lives in a `SidePanel` or floats beside one.
class MiniWindow : public Widget {
public:
    MiniWindow() = default;
    explicit MiniWindow(const Widget& widget) : Widget(widget) {}

    /// Wires its buttons and its dragging, and from now on keeps its place, height and state per character,
    /// under its id. A window that comes and goes, such as a container's, is not `remembered`.
    const MiniWindow& setup(bool remembered = true) const;

    bool isOpen() const { return get("opened").toBool(); }
    void setOpen(bool open) const;
    void toggle() const { setOpen(!isOpen()); }
    /// Called now and at every change, also when a character's saved state is restored.
    void onOpenChange(std::function<void(bool open)> handler) const;

    bool isMinimized() const { return get("minimized").toBool(); }
    void setMinimized(bool minimized) const;

    /// The height of the contents, which is kept within the range.
    void setContentHeight(int height) const { set("contentHeight", height); }
    void setContentHeightRange(int minimum, int maximum) const;
};

/// Keeps the mini windows' places and states.
class MiniWindows {
public:
    explicit MiniWindows(Ui& ui);

    /// Arranges the windows as this character left them, and records changes under that name.
    void setCharacter(const QString& name);
    /// Records where every window is; for code that has moved some.
    void save();

    /// The side panel that a window dragged to this point would go into.
    Hook<Widget(const MiniWindow&, QPoint position)> dockAt;

private:
    friend class MiniWindow;

    void manage(const MiniWindow& window, bool remembered);
    void restore(const MiniWindow& window);
    void wireDragging(const MiniWindow& window);

    Ui& m_ui;
    QString m_character;
    std::vector<MiniWindow> m_remembered;
    bool m_restoring = false;
};

} // namespace velmo
