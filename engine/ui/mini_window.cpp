/*
 * Docks mini windows in side panels or lets them float, and stores the places of the remembered
 * ones per character. `MiniWindow::setup` passes a window to `MiniWindows::manage`, which wires
 * its controls and dragging, then notes its initial state and restores it. Later changes end in
 * `save`, which writes all remembered windows together, since moving one shifts the indexes of its
 * neighbours. Without a character, nothing is restored or written.
 */
#include "engine/ui/mini_window.h"

#include "engine/core/settings.h"
#include "engine/ui/ui.h"

#include <QScopedValueRollback>

namespace velmo {
namespace {

constexpr auto SettingsNode = "miniWindows";

/// How a window was before any character changed it.
struct InitialState {
    QJsonObject state;
};

/// Its rank in its panel when it was last saved.
struct SavedIndex {
    int index = 0;
};

bool isSidePanel(const Widget& widget)
{
    // Having this property is what marks a panel; dragging writes the drop position into the same
    // one.
    return widget.has("dropIndex");
}

/// The widget in which the window floats when it is in no panel.
Widget screenOf(const Widget& window)
{
    return isSidePanel(window.parent()) ? window.parent().parent() : window.parent();
}

QJsonObject stateOf(const MiniWindow& window)
{
    const Widget parent = window.parent();
    const auto siblings = parent.children();
    // For a floating window the index is its rank among the screen's children, which `restore`
    // does not use.
    return {{"panel", isSidePanel(parent) ? parent.id() : QString()},
            {"index", int(std::ranges::find(siblings, window) - siblings.begin())},
            {"x", window.position().x()},
            {"y", window.position().y()},
            {"height", window.get("contentHeight").toInt()},
            {"minimized", window.isMinimized()},
            {"locked", window.get("locked").toBool()},
            {"closed", !window.isOpen()}};
}

/// Where among the panel's windows one belongs that is let go at this height.
int indexAt(const Widget& panel, int y)
{
    const auto windows = panel.children();
    // Compares with the middles of visible windows: with middles at 50 and 150, a height of 100
    // gives index 1. If none is lower the result is the number of children, so the window goes
    // last.
    const auto below = [y](const Widget& window) { return window.isVisible() && window.rect().center().y() > y; };
    return int(std::ranges::find_if(windows, below) - windows.begin());
}

Widget panelAt(const MiniWindow& window, QPoint position)
{
    for (const Widget& panel : screenOf(window).children()) {
        // A panel without width counts as absent, so a window let go there keeps floating.
        if (isSidePanel(panel) && panel.isVisible() && panel.width() > 0 && panel.rect().contains(position))
            return panel;
    }
    return {};
}

} // namespace

const MiniWindow& MiniWindow::setup(bool remembered) const
{
    if (*this)
        ui()->miniWindows().manage(*this, remembered);
    return *this;
}

void MiniWindow::setOpen(bool open) const
{
    set("opened", open).setVisible(open);
    if (*this)
        ui()->miniWindows().save();
}

void MiniWindow::onOpenChange(std::function<void(bool)> handler) const
{
    // Must come before the next line, which moves `handler` away.
    handler(isOpen());
    onChange("opened", [self = *this, handler = std::move(handler)] { handler(self.isOpen()); });
}

void MiniWindow::setMinimized(bool minimized) const
{
    set("minimized", minimized).setOn(minimized);
    if (*this)
        ui()->miniWindows().save();
}

void MiniWindow::setContentHeightRange(int minimum, int maximum) const
{
    set("minimumContentHeight", minimum).set("maximumContentHeight", maximum);
}

MiniWindows::MiniWindows(Ui& ui) : dockAt(panelAt), m_ui(ui) {}

void MiniWindows::manage(const MiniWindow& window, bool remembered)
{
    window.onClose([window] { window.setOpen(false); }).onSignal("resized", [this] { save(); });
    window["minimizeButton"].onClick([window] { window.setMinimized(!window.isMinimized()); });
    window["miniwindowTopBar"].onDoubleClick([window] { window.setMinimized(!window.isMinimized()); });
    window["lockButton"].onClick([this, window] {
        window.set("locked", !window.get("locked").toBool());
        save();
    });
    wireDragging(window);

    // Drops dead handles, and an earlier entry of this window, so that a second `setup` does not
    // list it twice.
    std::erase_if(m_remembered, [&](const MiniWindow& known) { return !known || known == window; });
    if (remembered) {
        m_remembered.push_back(window);
        // Has to be attached before `restore`, which falls back on it when the character has
        // nothing saved for this window.
        window.attach(InitialState{stateOf(window)});
        restore(window);
    }
}

void MiniWindows::wireDragging(const MiniWindow& window)
{
    const auto markDrop = [window](const Widget& target, int y) {
        for (const Widget& panel : screenOf(window).children()) {
            // At most one panel gets a drop index and the others get -1, so an empty target clears
            // every mark.
            if (isSidePanel(panel))
                panel.set("dropIndex", panel == target ? indexAt(panel, y) : -1);
        }
    };
    const Widget bar = window["miniwindowTopBar"];
    bar.onDragStart([window](Drag&) {
        if (window.get("locked").toBool())
            return false;
        const Widget screen = screenOf(window);
        // Measured before the change of parent, so the window stays where it is seen: at (900,
        // 140) on a screen that starts at (0, 40) it gets (900, 100).
        const QPoint corner = window.rect().topLeft() - screen.rect().topLeft();
        window.setParent(screen).setPosition(corner);
        return true;
    });
    bar.onDragMove([=, this](const Drag& drag) { markDrop(dockAt(window, drag.position), drag.position.y()); });
    bar.onDragEnd([=, this](const Drag& drag) {
        markDrop({}, 0);
        // Without a panel here the window stays on the screen, where the start of the drag put it.
        // In a panel, `x` goes back to 0 to undo the floating offset.
        if (const Widget panel = dockAt(window, drag.position))
            window.setParent(panel, indexAt(panel, drag.position.y())).set("x", 0);
        save();
    });
}

void MiniWindows::setCharacter(const QString& name)
{
    m_character = name;
    std::erase_if(m_remembered, [](const MiniWindow& window) { return !window; });
    // Goes through a copy, because handlers that run during `restore` may set up more windows and
    // so change `m_remembered`.
    for (const MiniWindow& window : std::vector(m_remembered))
        restore(window);
}

void MiniWindows::restore(const MiniWindow& window)
{
    if (m_character.isEmpty() || !window)
        return;
    // The setters below call `save`, which would otherwise overwrite the stored places of windows
    // that are still waiting to be restored.
    const QScopedValueRollback restoring(m_restoring, true);
    const SettingKey key{SettingsNode, m_character, window.id()};
    const Settings& settings = m_ui.services().settings;
    const QJsonObject state = settings.has(key) ? settings.node(key) : window.attached<InitialState>()->state;

    const Widget screen = screenOf(window);
    const Widget panel = screen.find(state["panel"].toString());
    if (isSidePanel(panel)) {
        // Windows are restored one by one, so each goes before the first that was saved below it.
        const int index = state["index"].toInt();
        // The window is among `others` itself, but its own index is not greater than `index`, so
        // it is never taken for the one below. With 0 and 2 in place, 1 goes before 2. Windows
        // without a saved index count as below, so restored ones stand above them.
        const auto others = window.setParent(panel).attach(SavedIndex{index}).set("x", 0).parent().children();
        const auto below = std::ranges::find_if(others, [&](const Widget& other) {
            return !other.attached<SavedIndex>() || other.attached<SavedIndex>()->index > index;
        });
        window.setParent(panel, int(below - others.begin()));
    } else {
        // Also the way out when the saved panel no longer exists.
        window.setParent(screen).placeInsideParent({state["x"].toInt(), state["y"].toInt()});
    }
    if (window.get("resizable").toBool())
        window.setContentHeight(state["height"].toInt());
    window.set("locked", state["locked"].toBool());
    window.setMinimized(state["minimized"].toBool());
    window.setOpen(!state["closed"].toBool());
}

void MiniWindows::save()
{
    if (m_character.isEmpty() || m_restoring)
        return;
    for (const MiniWindow& window : m_remembered) {
        if (window)
            m_ui.services().settings.set({SettingsNode, m_character, window.id()}, stateOf(window));
    }
}

} // namespace velmo
